// The three languages: the per-language data files carry the same records, and every text
// reads in its own language and script; the text bundles hold every key the game asks for.
#include <gtest/gtest.h>

#include "content/ContentFiles.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

using namespace content;

namespace {

// Characters written one way in simplified and another in traditional Chinese, as they
// occur in game texts: the first list must not appear in traditional texts, the second
// not in simplified ones.
const char* const kSimplifiedOnly =
    "这们个时说会发对经过还见门开关点战击龙铁剑头药复灵护级钢银获买请将无为长风飞鸟鱼马车东乐书与专两严丧乱亲产伤体侠债儿兰兴兽决冻净减凯则刚创剧劝务动势区华单卖卫厅历压县参双变叶号吗听启员园围图圆圣场坏块坚坠垒墙壮声处备够夸"
    "夹夺奋奖实宝审宫宽寻导寿尔尘层岁岛岭币帅师带帮库应废异弃张弹强归当录彻忆忧怀态总恶惊惧户执扩扫扬报担拥择挡挥损换据摇敌数斗断旧显晓晕杀权杂条来极构枪标树样桥梦检楼欢残毁气汇汉没泪泽洁浅测浑济浓涛润渊渐温满灭灯灾炉炼烂烧热"
    "爱牺犹独猎献环现电画疗盖盘矿码确礼离种积称稳穷竞笔简类粮紧红约纪纯纵纸线练组细织终结绕给络绝统继续维绿编缘缚缠网罗罚职联肤胜脉脏脑脚脸艰艺节营蓝虑虫虽蚀补装观规觉视计认讨让训议记讲许论设访证评识词试诚话该详读谁调谈谋谓谢"
    "谨贝负财责败货质贪购贵费贼资赏赐赛赞赶跃践踪轨军转轮软轰轻载较辅辉输边达运这进远违连迟选递遗邮邻释钉针钟钱铸链销锁锋错锻镇镜闪闭问闲间闻阁队阳阴阵阶际陆险随隐难雾顶项顺须顾顿预领频题颜额饥饭饮饰饱馆驱驾骑骗鳞鸡鸣鹰齐"
;
// A single listed character fails a text, so a character used in both scripts must stay out of
// both lists. charactersOf turns each list into a set, so order and repeats do not matter.
const char* const kTraditionalOnly =
    "這們個時說會發對經過還見門開關點戰擊龍鐵劍頭藥復靈護級鋼銀獲買請將無爲長風飛鳥魚馬車東樂書與專兩嚴喪亂親產傷體俠債兒蘭興獸決凍淨減凱則剛創劇勸務動勢區華單賣衛廳歷壓縣參雙變葉號嗎聽啓員園圍圖圓聖場壞塊堅墜壘牆壯聲處備夠誇"
    "夾奪奮獎實寶審宮寬尋導壽爾塵層歲島嶺幣帥師帶幫庫應廢異棄張彈強歸當錄徹憶憂懷態總惡驚懼戶執擴掃揚報擔擁擇擋揮損換據搖敵數鬥斷舊顯曉暈殺權雜條來極構槍標樹樣橋夢檢樓歡殘毀氣匯漢沒淚澤潔淺測渾濟濃濤潤淵漸溫滿滅燈災爐煉爛燒熱"
    "愛犧猶獨獵獻環現電畫療蓋盤礦碼確禮離種積稱穩窮競筆簡類糧緊紅約紀純縱紙線練組細織終結繞給絡絕統繼續維綠編緣縛纏網羅罰職聯膚勝脈髒腦腳臉艱藝節營藍慮蟲雖蝕補裝觀規覺視計認討讓訓議記講許論設訪證評識詞試誠話該詳讀誰調談謀謂謝"
    "謹貝負財責敗貨質貪購貴費賊資賞賜賽贊趕躍踐蹤軌軍轉輪軟轟輕載較輔輝輸邊達運這進遠違連遲選遞遺郵鄰釋釘針鍾錢鑄鏈銷鎖鋒錯鍛鎮鏡閃閉問閒間聞閣隊陽陰陣階際陸險隨隱難霧頂項順須顧頓預領頻題顏額飢飯飲飾飽館驅駕騎騙鱗雞鳴鷹齊"
;

// Turns UTF-8 into code points so that characters can be compared one by one. The lead byte gives
// the length of the sequence and each following byte adds six bits. 这 is E8 BF 99: the lead byte
// leaves 8, the next makes it 0x23F, the last 0x8FD9.
std::u32string decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        // The bound on i + k keeps a sequence cut off at the end of the text from being read past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

std::set<char32_t> charactersOf(const char* text) {
    const std::u32string decoded = decode(text);
    return {decoded.begin(), decoded.end()};
}

// Looks for one character from U+4E00 to U+9FFF, the main block of Chinese characters. Punctuation
// such as ！ (U+FF01) lies outside it, so punctuation alone gives false, as does an empty text.
bool hasHan(const std::string& text) {
    for (char32_t c : decode(text))
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
}

// Problems of one Chinese text: not Chinese, or written in the other script.
std::string scriptProblem(const std::string& language, const std::string& text) {
    // Comes first because a text without Chinese characters has none from the wrong list either
    // and would pass the loop below.
    if (!hasHan(text)) return "no Chinese characters";
    static const std::set<char32_t> simplified = charactersOf(kSimplifiedOnly);
    static const std::set<char32_t> traditional = charactersOf(kTraditionalOnly);
    // Any language other than tw is judged as simplified Chinese, which is why the bundle test
    // skips English before calling this.
    const std::set<char32_t>& wrong = language == "tw" ? simplified : traditional;
    for (char32_t c : decode(text))
        if (wrong.count(c)) return language == "tw" ? "simplified characters" : "traditional characters";
    return {};
}

const std::set<std::string> kTextAttributes = {"name", "desc", "content"};

// Walks two parsed files side by side; every difference other than in a text is reported.
void compareTrees(const pugi::xml_node& a, const pugi::xml_node& b, const std::string& where,
                  std::vector<std::string>& problems, std::vector<std::pair<std::string, std::string>>& texts) {
    if (std::string(a.name()) != b.name()) {
        problems.push_back(where + ": " + a.name() + " against " + b.name());
        return;
    }
    // names holds the attributes of a. The loop over b reports those that a lacks and the loop
    // over names those that b lacks, so a missing attribute is reported once. Attribute order does
    // not count.
    std::vector<std::string> names;
    for (auto attribute : a.attributes()) names.push_back(attribute.name());
    for (auto attribute : b.attributes())
        if (!a.attribute(attribute.name())) problems.push_back(where + ": only one has " + attribute.name());
    for (const std::string& name : names) {
        const std::string left = a.attribute(name.c_str()).value();
        if (!b.attribute(name.c_str())) {
            problems.push_back(where + ": only one has " + name);
        } else if (kTextAttributes.count(name)) {
            // Texts are meant to differ, so the pair goes back to the caller, which judges
            // language and script.
            texts.emplace_back(left, b.attribute(name.c_str()).value());
        } else if (left != b.attribute(name.c_str()).value()) {
            problems.push_back(where + ": " + name + " " + left + " against " + b.attribute(name.c_str()).value());
        }
    }
    auto ca = a.children(), cb = b.children();
    auto ia = ca.begin(), ib = cb.begin();
    int index = 0;
    // Pairs elements by position and steps over comments and other nodes, so those may differ
    // between the files. index counts elements of any name from 1: a second child obj gives a path
    // ending in /obj[2].
    for (; ia != ca.end() && ib != cb.end(); ++ia, ++ib) {
        while (ia != ca.end() && ia->type() != pugi::node_element) ++ia;
        while (ib != cb.end() && ib->type() != pugi::node_element) ++ib;
        // Stepping over nodes may have used up either side, and an end iterator must not be
        // dereferenced.
        if (ia == ca.end() || ib == cb.end()) break;
        compareTrees(*ia, *ib, where + "/" + ia->name() + "[" + std::to_string(++index) + "]", problems, texts);
    }
    while (ia != ca.end() && ia->type() != pugi::node_element) ++ia;
    while (ib != cb.end() && ib->type() != pugi::node_element) ++ib;
    // With trailing non-elements skipped, one side alone at its end means the other has elements
    // left. They give one problem together, however many there are.
    if ((ia == ca.end()) != (ib == cb.end())) problems.push_back(where + ": a different number of elements");
}

// With exceptions turned off, a syntax error yields a discarded value instead of a throw, and the
// is_object checks in the bundle test report it. Each call reads and parses the file again.
nlohmann::json bundle(const std::string& language) {
    return nlohmann::json::parse(readFile(contentPath("texts/" + language + ".json")), nullptr, false);
}

std::vector<std::string> requiredKeys() {
    std::istringstream in(readFile(contentPath("texts/required-keys.txt")));
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') keys.push_back(line);
    return keys;
}

// Shown in their own language whatever the player reads: the names of the languages.
const std::set<std::string> kSameInEveryLanguage = {"TXT_ENGLIST", "TXT_CHINESE", "TXT_TW_CHINESE"};

}  // namespace

TEST(ContentLanguages, LanguageFilesCarryTheSameRecordsAndNumbers) {
    for (const std::string& file : kLanguageFiles) {
        Document en;
        std::string error;
        ASSERT_TRUE(load(en, assetPath(file, "en"), &error)) << error;
        for (const char* language : {"zh", "tw"}) {
            Document other;
            ASSERT_TRUE(load(other, assetPath(file, language), &error)) << error;
            std::vector<std::string> problems;
            std::vector<std::pair<std::string, std::string>> texts;
            compareTrees(en.root, other.root, std::string(language) + "/" + file, problems, texts);
            EXPECT_TRUE(problems.empty()) << join(problems);
            for (const auto& [english, chinese] : texts) {
                EXPECT_NE(english, chinese) << language << "/" << file << " copies the English text";
                const std::string problem = scriptProblem(language, chinese);
                EXPECT_TRUE(problem.empty()) << language << "/" << file << " \"" << chinese << "\": " << problem;
            }
        }
    }
}

TEST(ContentLanguages, SkillNamesComeInEnglishAndChinese) {
    Document skills;
    std::string error;
    ASSERT_TRUE(load(skills, assetPath("skill.xml"), &error)) << error;
    // Both names sit in one file, so there is no second tree to compare. A missing attribute reads
    // as an empty string, so a skill without a Chinese name fails here.
    for (auto skill : skills.root.children("obj")) {
        const std::string chinese = skill.attribute("name").value();
        const std::string english = skill.attribute("enName").value();
        EXPECT_TRUE(hasHan(chinese)) << skill.attribute("id").value();
        EXPECT_FALSE(hasHan(english)) << skill.attribute("id").value();
    }
}

TEST(ContentLanguages, BundlesHoldEveryRequiredKeyInEveryLanguage) {
    const std::vector<std::string> keys = requiredKeys();
    // With no keys the loops below would pass without checking a single text.
    ASSERT_FALSE(keys.empty());
    std::set<std::string> listed(keys.begin(), keys.end());
    // The buffs build their keys from their class names rather than naming them.
    for (const char* buff : {"BianXing", "BinDong", "FengYin", "FuShi", "HunLuan", "HunShui", "JiaSuo", "KongJu",
                             "MaBi", "MangMu", "NiLin", "ShaQi", "WuDi", "WuShuang", "XuanYun", "YinShen",
                             "ZhanLi", "ZhiLiao", "ZhongDu", "ZhuoShao"}) {
        // ZhongDu gives BuffZhongDuBuff_Name and BuffZhongDuBuff_Desc. Being listed is enough
        // here, because the loop over keys then looks for them in each bundle.
        for (const char* part : {"_Name", "_Desc"}) {
            EXPECT_TRUE(listed.count(std::string("Buff") + buff + "Buff" + part)) << buff << part;
        }
    }
    const nlohmann::json en = bundle("en");
    ASSERT_TRUE(en.is_object());
    for (const std::string& language : kLanguages) {
        const nlohmann::json texts = bundle(language);
        ASSERT_TRUE(texts.is_object()) << language << ".json is not a JSON object";
        for (const std::string& key : keys) {
            // Fatal, because the next line converts the value to a string, which throws for other
            // types.
            ASSERT_TRUE(texts.contains(key) && texts[key].is_string()) << language << " lacks " << key;
            const std::string text = texts[key];
            EXPECT_FALSE(text.empty()) << language << " " << key;
            // Only the revival offer has a parameter: its price.
            EXPECT_EQ(text.find("{0}") != std::string::npos, key == "MSG_RESURRECTION_HERO") << language << " " << key;
            // English cannot be compared with itself, and the names of the languages would fail
            // the next check by design.
            if (language == "en" || kSameInEveryLanguage.count(key)) continue;
            EXPECT_NE(text, en[key].get<std::string>()) << language << " " << key << " copies the English text";
            const std::string problem = scriptProblem(language, text);
            EXPECT_TRUE(problem.empty()) << language << " " << key << " \"" << text << "\": " << problem;
        }
        // The other direction: a key outside the required list is allowed, but English must have
        // it too.
        for (const auto& [key, value] : texts.items()) {
            EXPECT_TRUE(en.contains(key)) << language << " has " << key << " but English does not";
        }
    }
    for (const std::string& key : kSameInEveryLanguage) {
        EXPECT_EQ(bundle("zh")[key], en[key]) << key << " names its language in that language";
        EXPECT_EQ(bundle("tw")[key], en[key]) << key;
    }
}

TEST(ContentLanguages, ScriptCheckTellsTheTwoScriptsApart) {
    // One sentence in both scripts, each tried as both languages. 費, 幣, 讓, 復 and 嗎 against 费, 币,
    // 让, 复 and 吗 tell them apart; the remaining characters are common to both.
    EXPECT_EQ(scriptProblem("tw", "英雄倒下了！花費金幣讓其復活嗎？"), "");
    EXPECT_EQ(scriptProblem("tw", "英雄倒下了！花费金币让其复活吗？"), "simplified characters");
    EXPECT_EQ(scriptProblem("zh", "英雄倒下了！花费金币让其复活吗？"), "");
    EXPECT_EQ(scriptProblem("zh", "英雄倒下了！花費金幣讓其復活嗎？"), "traditional characters");
    EXPECT_EQ(scriptProblem("zh", "Your hero has fallen"), "no Chinese characters");
}
