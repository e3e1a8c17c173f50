// Who looks like what: each character of the data gets a body plan, a palette and props
// from the name in its sheet record, so heroes, foes, elites and lords read apart.

#include "Figure.h"

#include <algorithm>
#include <cctype>

namespace qv::assetgen {
namespace {

// The word must be passed in lower case, because just the searched text has been lowered. It
// matches anywhere, even inside a longer word: "imp" is also found in "Impaler", so short keys
// need care when names are added.
bool has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

}  // namespace

// Lowers a copy of the name and walks one if/else chain, where the first matching word decides the
// whole look. The order of the tests is therefore part of the rules: a key that contains another
// key has to come first. Adding a character means checking its name against the tests above its
// own branch, since an earlier hit hides it.
FigureStyle styleForName(const std::string& name, int unitType) {
    std::string n = name;
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so each byte passes through unsigned char. Lowering byte by byte is enough for the ASCII
    // keys below.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Branches set just the fields they want to differ from the FigureStyle defaults, so changing
    // a default in the struct also changes the characters that don't mention that field.
    FigureStyle s;
    auto hex = Rgb::hex;
    if (has(n, "dawnblade")) {  // sword master: steel and blue, red cape
        s.weapon = Weapon::Sword; s.primary = hex(0x3a68c0); s.secondary = hex(0x2a3450); s.accent = hex(0xc02a2a);
        s.hair = hex(0xf0c040); s.cape = true; s.shield = false;
    } else if (has(n, "lightbearer")) {  // priestess: white and gold robe, light staff
        s.weapon = Weapon::Staff; s.primary = hex(0xf0f0f8); s.secondary = hex(0xd8c070); s.accent = hex(0xfff0a0);
        s.hair = hex(0xf8e8b0); s.robe = true; s.longHair = true;
    } else if (has(n, "windarrow")) {  // ranger: green hood, bow
        s.weapon = Weapon::Bow; s.primary = hex(0x3a8a40); s.secondary = hex(0x5a4028); s.accent = hex(0xa0e0a0);
        s.hair = hex(0x8a5a2a); s.hood = true;
    } else if (has(n, "nightfang")) {  // assassin: violet and black, twin daggers
        s.weapon = Weapon::Daggers; s.primary = hex(0x3a2a5a); s.secondary = hex(0x18141f); s.accent = hex(0xb060ff);
        s.hair = hex(0xd0d0e0); s.hood = true; s.glowingEyes = true; s.eye = hex(0xd080ff);
    } else if (has(n, "flamesage")) {  // fire mage: crimson robe, pointed hat, flame staff
        s.weapon = Weapon::Staff; s.primary = hex(0xb02a1a); s.secondary = hex(0x5a1a10); s.accent = hex(0xff9a20);
        s.hair = hex(0xe0e0e0); s.robe = true; s.hat = true;
    } else if (has(n, "dragonlance")) {  // dragoon: crimson and gold armour, horned helm, lance
        // This branch has to stay above the "dragon" one: "dragonlance" contains "dragon", so
        // swapping them would turn the dragoon into the Rig::Dragon beast.
        s.weapon = Weapon::Lance; s.primary = hex(0x8a1a2a); s.secondary = hex(0x3a1a1a); s.accent = hex(0xe8b030);
        s.helmet = true; s.horns = true; s.metal = hex(0xd8a840);
    } else if (has(n, "dummy")) {
        s.primary = hex(0x8a8a8a); s.secondary = hex(0x5a5a5a); s.skin = hex(0xa0a0a0); s.hair = hex(0x707070);
    } else if (has(n, "slime")) {
        s.rig = Rig::Blob; s.primary = hex(0x5ad040); s.secondary = hex(0x2a8a20); s.accent = hex(0xc0ff90);
    } else if (has(n, "goblin")) {
        s.weapon = Weapon::Club; s.skin = hex(0x7ab040); s.primary = hex(0x8a5a2a); s.secondary = hex(0x4a3a20);
        s.hair = hex(0x2a2a10); s.height = 80; s.eye = hex(0xffe040);
        // The chief starts as a common goblin and then overrides: height goes from 80 to 95 and
        // the brown clothing turns red, while skin, club and eyes stay. This line must follow the
        // base values, or they would overwrite it.
        if (has(n, "chief")) { s.crown = true; s.bulk = 1.5; s.height = 95; s.primary = hex(0x8a2a2a); }
    } else if (has(n, "wolf")) {
        s.rig = Rig::Quadruped; s.primary = hex(0x8a8e98); s.secondary = hex(0xd0d4dc); s.eye = hex(0xffd040);
    } else if (has(n, "hound")) {
        s.rig = Rig::Quadruped; s.primary = hex(0x2a1a18); s.secondary = hex(0x4a2a20); s.accent = hex(0xff7010);
        s.eye = hex(0xffd040); s.glowingEyes = true;
    } else if (has(n, "bandit")) {
        s.primary = hex(0x8a3a2a); s.secondary = hex(0x3a3028); s.accent = hex(0xc08a3a); s.hair = hex(0x2a1a10);
        // The captain keeps the primary colour set above but replaces the accent; a plain bandit
        // takes the else and does the opposite.
        if (has(n, "captain")) { s.weapon = Weapon::Sword; s.hat = true; s.cape = true; s.bulk = 1.2; s.accent = hex(0x2a2a2a); }
        else { s.weapon = Weapon::Bow; s.hood = true; s.primary = hex(0x6a4a2a); }
    } else if (has(n, "skeleton")) {
        s.weapon = Weapon::Sword; s.bony = true; s.skin = hex(0xe8e4d4); s.primary = hex(0x6a5a48); s.shield = true;
        s.eye = hex(0xff4020); s.glowingEyes = true;
    } else if (has(n, "ghoul")) {
        s.weapon = Weapon::Claws; s.skin = hex(0x8a9a7a); s.primary = hex(0x4a4a3a); s.secondary = hex(0x2a2a22);
        s.hair = hex(0x3a3a30); s.eye = hex(0xe0ff60); s.glowingEyes = true;
    } else if (has(n, "imp")) {
        s.weapon = Weapon::Claws; s.height = 72; s.wings = true; s.tail = true; s.horns = true;
        // Both imps share the body set above, and "frost" is looked at just here. A "Frost Giant"
        // is not caught, since its name lacks "imp"; it goes on to its own branch further down.
        if (has(n, "frost")) { s.skin = hex(0x80c8f0); s.primary = hex(0x3a7ab0); s.accent = hex(0xd0f4ff); s.eye = hex(0xffffff); }
        else { s.skin = hex(0xe0501a); s.primary = hex(0x8a1a10); s.accent = hex(0xffb020); s.eye = hex(0xfff060); }
        s.glowingEyes = true;
    } else if (has(n, "yeti")) {
        s.rig = Rig::Giant; s.weapon = Weapon::Claws; s.skin = hex(0x8ab0d0); s.primary = hex(0xf0f4f8);
        s.secondary = hex(0xc8d4e0); s.bulk = 1.7;
    } else if (has(n, "scorpion")) {
        // Scorpion and spider use the same Arthropod rig; besides the colours, the tail flag here
        // and the crown flag on the spider tell them apart.
        s.rig = Rig::Arthropod; s.primary = hex(0xc89040); s.secondary = hex(0x7a5020); s.accent = hex(0x60ff60); s.tail = true;
    } else if (has(n, "spider")) {
        s.rig = Rig::Arthropod; s.primary = hex(0x3a2a4a); s.secondary = hex(0x1a1420); s.accent = hex(0xd04040);
        s.eye = hex(0xff3030); s.crown = true;
    } else if (has(n, "mummy")) {
        s.weapon = Weapon::Claws; s.bandaged = true; s.skin = hex(0xd8c8a0); s.primary = hex(0xc8b890);
        s.secondary = hex(0xa09070); s.eye = hex(0x40ffe0); s.glowingEyes = true;
    } else if (has(n, "bat")) {
        // Three letters match a lot: a name such as "Battle Ogre" would end here as a bat and
        // never reach the ogre test.
        s.rig = Rig::Bat; s.primary = hex(0x4a3a5a); s.secondary = hex(0x2a2036); s.eye = hex(0xff4040);
    } else if (has(n, "kobold")) {
        s.weapon = Weapon::Club; s.height = 76; s.skin = hex(0xc0603a); s.primary = hex(0x6a5a3a); s.helmet = true;
        s.metal = hex(0xe0c040); s.tail = true; s.eye = hex(0xffe040);
    } else if (has(n, "death knight")) {
        s.weapon = Weapon::GreatSword; s.helmet = true; s.horns = true; s.primary = hex(0x2a2a34);
        s.secondary = hex(0x141418); s.metal = hex(0x6a6e7a); s.accent = hex(0x5af0a0); s.cape = true; s.bulk = 1.3;
        s.eye = hex(0x60ffb0); s.glowingEyes = true;
    } else if (has(n, "troll")) {
        // Rig::Giant bodies get their bulk from their own branch alone, because the elite and lord
        // floors at the end apply to Rig::Humanoid.
        s.rig = Rig::Giant; s.weapon = Weapon::Club; s.skin = hex(0x7a9ab8); s.primary = hex(0x4a5a6a); s.bulk = 1.6;
        s.hair = hex(0xe0f0ff);
    } else if (has(n, "wyrm")) {
        s.rig = Rig::Serpent; s.primary = hex(0xc8a060); s.secondary = hex(0xf0d8a0); s.accent = hex(0x8a5a2a);
        s.eye = hex(0xff3010);
    } else if (has(n, "flame demon")) {
        s.rig = Rig::Giant; s.weapon = Weapon::Claws; s.skin = hex(0xc02a10); s.primary = hex(0x3a0a08);
        s.accent = hex(0xffa020); s.horns = true; s.wings = true; s.tail = true; s.bulk = 1.6; s.glowingEyes = true;
        s.eye = hex(0xfff060);
    } else if (has(n, "ogre")) {
        s.rig = Rig::Giant; s.weapon = Weapon::Club; s.skin = hex(0x9aa060); s.primary = hex(0x6a4a2a);
        s.crown = true; s.bulk = 1.9; s.metal = hex(0xe0b030);
    } else if (has(n, "harpy")) {
        s.weapon = Weapon::Claws; s.wings = true; s.skin = hex(0xe8c0a0); s.primary = hex(0x5a7ac0);
        s.accent = hex(0xa0c8ff); s.hair = hex(0x2a3a8a); s.longHair = true; s.crown = true;
    } else if (has(n, "lich")) {
        s.weapon = Weapon::Staff; s.bony = true; s.robe = true; s.skin = hex(0xd8d8c8); s.primary = hex(0x3a1a5a);
        s.secondary = hex(0x1a0a2a); s.accent = hex(0x9a50ff); s.crown = true; s.hood = true; s.glowingEyes = true;
        s.eye = hex(0xc080ff);
    } else if (has(n, "frost giant")) {
        s.rig = Rig::Giant; s.weapon = Weapon::GreatSword; s.skin = hex(0xa0d0f0); s.primary = hex(0x3a5a8a);
        s.metal = hex(0xd0f0ff); s.hair = hex(0xf0f8ff); s.helmet = true; s.horns = true; s.bulk = 1.8;
    } else if (has(n, "pharaoh")) {
        s.weapon = Weapon::Staff; s.skin = hex(0xb08050); s.primary = hex(0xe0b030); s.secondary = hex(0x2a4a9a);
        s.accent = hex(0x40e0d0); s.robe = true; s.hat = false; s.crown = true; s.glowingEyes = true; s.eye = hex(0x60fff0);
    } else if (has(n, "horror")) {
        s.rig = Rig::Tentacles; s.primary = hex(0x3a2a5a); s.secondary = hex(0x8a5aa0); s.accent = hex(0x60ffb0);
        s.eye = hex(0xfff040);
    } else if (has(n, "dragon")) {
        s.rig = Rig::Dragon; s.primary = hex(0xb02a14); s.secondary = hex(0xf0b040); s.accent = hex(0xff8a10);
        s.eye = hex(0xfff060); s.horns = true;
    } else if (has(n, "toad")) {
        // The toad aura in Icons.cpp asks for this style by the literal name "toad", so this key
        // has to keep leading here.
        s.rig = Rig::Toad; s.primary = hex(0x6aa040); s.secondary = hex(0xe0e090); s.eye = hex(0xffd020);
    } else {
        // A name that matches no key is not an error: it gets the struct's defaults and a sword,
        // so a misspelt name shows up as a plain figure rather than as a message.
        s.weapon = Weapon::Sword;
    }
    // Elites and lords carry themselves heavier than the common kind.
    if (unitType == 2 && s.rig == Rig::Humanoid) s.bulk = std::max(s.bulk, 1.25);
    // std::max makes these values floors, not fixed sizes. At unitType 3 a bandit captain rises
    // from 1.2 to 1.35, while a goblin chief keeps 1.5; at unitType 2 a death knight keeps its
    // 1.3.
    if (unitType == 3 && s.rig == Rig::Humanoid) s.bulk = std::max(s.bulk, 1.35);
    return s;
}

}  // namespace qv::assetgen
