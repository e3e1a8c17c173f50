// The built-in short sounds named by content/builtin/sounds.tsv: skill casts and the
// interface and battle cues, synthesised as mono 22.05 kHz WAV.

#include "AudioFiles.h"
#include "Generators.h"
#include "Synth.h"

#include <functional>
#include <map>

namespace qv::assetgen {
namespace {

using namespace synth;
// At this rate nothing above 11025 Hz can be represented. The highest filter frequency in the
// recipes is 8000 and the highest starting tone or FM pitch is 3520.
constexpr int kRate = 22050;
using Recipe = std::function<Buffer()>;

// The curve comes first here but the attack comes first in swell, so the two calls can't be
// swapped by name alone. perc(3) keeps the 3 ms attack, about 66 samples, while perc(4, 0.001)
// cuts it to about 22 for a sharper onset.
Envelope perc(double curve = 2.5, double attack = 0.003) { return {attack, curve, 0}; }
// The attack has no default because it places the loudest moment: swell(0.08, 3) on a 0.12 s noise
// spends two thirds of it rising.
Envelope swell(double attack, double curve = 1.5) { return {attack, curve, 0}; }

// Takes two seeds, seed and seed + 1, one for each noise layer. It leaves finish to the caller, so
// that further layers can be added to the returned buffer first.
Buffer whoosh(double dur, double c0, double c1, double amp, std::uint32_t seed) {
    Buffer b(kRate, dur);
    // The attack scales with the length, so the peak keeps its relative place: 0.098 s into a 0.28
    // s swing and 0.147 s into a 0.42 s one.
    addNoise(b, 0, dur, amp, Filter::Band, c0, c1, 1.6, swell(dur * 0.35, 1.6), seed);
    addNoise(b, 0, dur, amp * 0.4, Filter::High, 3000, 1500, 0.7, swell(dur * 0.3, 2.5), seed + 1);
    return b;
}

// Maps each sound name, without extension, to a function that renders it; building the map
// synthesises nothing. The lambdas capture nothing, so they can outlive this call. Each recipe
// adds its layers, calls finish once after the last of them and returns the buffer. Start plus
// length of every layer stays within the buffer's duration, which has to be kept when timings
// change. Assigning the same key twice would silently replace the earlier recipe.
std::map<std::string, Recipe> recipes() {
    std::map<std::string, Recipe> r;
    r["skill1_1"] = [] {  // light sword swing
        Buffer b = whoosh(0.28, 900, 4200, 1.0, 101);
        // Enters just after the whoosh peaks at 0.098 s and ends exactly with the buffer, since
        // 0.12 + 0.16 = 0.28.
        addFm(b, 0.12, 0.16, 2400, 1.41, 2, 0.2, 0.15, perc(3));
        finish(b);
        return b;
    };
    r["skill1_2"] = [] {  // heavy sword slash
        Buffer b = whoosh(0.42, 400, 2600, 1.0, 102);
        // The impact waits until 0.22 s, well past the whoosh peak at 0.147 s, so the blow follows
        // the swing. The tone and the noise below share that start and must move together.
        addTone(b, 0.22, 0.2, 160, 60, Wave::Sine, 0.8, perc(2));
        addNoise(b, 0.22, 0.18, 0.5, Filter::Low, 1800, 300, 1, perc(3), 103);
        finish(b);
        return b;
    };
    r["skill1_3"] = [] {  // stab
        Buffer b(kRate, 0.25);
        addNoise(b, 0, 0.12, 0.9, Filter::Band, 1200, 5000, 2, swell(0.08, 3), 104);
        // Starts at 0.08 s, the moment the noise above finishes its attack, so thrust and contact
        // overlap for 0.04 s.
        addTone(b, 0.08, 0.14, 320, 120, Wave::Triangle, 0.6, perc(3));
        finish(b);
        return b;
    };
    r["skill1_4"] = [] {  // bow release: string twang and a short hiss
        Buffer b(kRate, 0.4);
        addTone(b, 0, 0.3, 220, 180, Wave::Triangle, 0.7, perc(4, 0.001));
        addTone(b, 0, 0.2, 440, 360, Wave::Sine, 0.3, perc(4, 0.001));
        addNoise(b, 0.02, 0.3, 0.45, Filter::Band, 5000, 2500, 2, swell(0.05, 2), 105);
        finish(b);
        return b;
    };
    r["skill1_5"] = [] {  // volley: several releases in a rush
        Buffer b(kRate, 0.7);
        for (int i = 0; i < 5; ++i) {
            // Odd releases come 0.02 s late, giving starts of 0, 0.10, 0.16, 0.26 and 0.32 s. The
            // gaps alternate between 0.10 and 0.06 s, which avoids a mechanical beat. The last
            // hiss ends at 0.34 + 0.3 = 0.64 s, inside the 0.7 s buffer.
            const double t = i * 0.08 + (i % 2) * 0.02;
            // Each string starts 14 Hz higher than the one before, from 230 to 286, but all of
            // them fall to 180.
            addTone(b, t, 0.2, 230 + i * 14, 180, Wave::Triangle, 0.4, perc(4, 0.001));
            addNoise(b, t + 0.02, 0.3, 0.3, Filter::Band, 5200, 2400, 2, swell(0.05, 2), 110 + i);
        }
        finish(b);
        return b;
    };
    r["skill1_6"] = [] {  // quick whoosh of every further combo segment
        Buffer b = whoosh(0.2, 700, 3600, 1.0, 106);
        finish(b);
        return b;
    };
    r["skill1_7"] = [] {  // fire cast: whoomp and crackle
        Buffer b(kRate, 0.7);
        addNoise(b, 0, 0.6, 1.0, Filter::Low, 200, 1400, 1.2, swell(0.12, 1.8), 107);
        addTone(b, 0, 0.4, 90, 140, Wave::Sine, 0.5, swell(0.05, 2));
        addClicks(b, 0.1, 0.55, 60, 0.35, 3000, 108);
        finish(b);
        return b;
    };
    r["skill1_8"] = [] {  // explosion
        Buffer b(kRate, 1.1);
        addNoise(b, 0, 1.1, 1.0, Filter::Low, 3000, 120, 0.8, perc(2.2, 0.002), 109);
        addTone(b, 0, 0.6, 110, 35, Wave::Sine, 0.9, perc(1.8));
        addClicks(b, 0.05, 0.6, 40, 0.25, 2000, 110);
        finish(b, 0.9);
        return b;
    };
    r["skill1_9"] = [] {  // ice cast: crystalline shimmer rising
        Buffer b(kRate, 0.8);
        const double notes[] = {1568, 2093, 2637, 3136};
        // The pitches are a rising C major chord from G6 to G7. The 0.5 s notes start 0.08 s apart
        // and so ring together; the last ends at 0.74 s. The loop bound must match the array
        // length.
        for (int i = 0; i < 4; ++i) addFm(b, i * 0.08, 0.5, notes[i], 3.5, 1.5, 0.1, 0.3, perc(2));
        addNoise(b, 0, 0.7, 0.25, Filter::High, 4000, 7000, 0.8, swell(0.2, 1.5), 111);
        finish(b);
        return b;
    };
    r["skill1_10"] = [] {  // ice shatter
        Buffer b(kRate, 0.6);
        addClicks(b, 0, 0.45, 120, 0.6, 6000, 112);
        addNoise(b, 0, 0.3, 0.6, Filter::High, 6000, 2500, 1, perc(3, 0.001), 113);
        addFm(b, 0, 0.4, 2800, 2.7, 3, 0, 0.25, perc(3));
        finish(b);
        return b;
    };
    r["skill1_11"] = [] {  // lightning zap: buzzing FM with a crack
        Buffer b(kRate, 0.6);
        addNoise(b, 0, 0.08, 1.0, Filter::High, 2000, 800, 0.7, perc(2, 0.001), 114);
        addFm(b, 0.02, 0.55, 110, 7.1, 9, 2, 0.6, perc(1.5));
        addTone(b, 0.02, 0.5, 1800, 300, Wave::Saw, 0.15, perc(2));
        finish(b);
        return b;
    };
    r["skill1_12"] = [] {  // holy chime
        Buffer b(kRate, 1.2);
        // The three voices enter 0.06 s apart, each shorter and quieter than the one before, so
        // the lowest note carries the tail to the end of the buffer.
        addFm(b, 0, 1.2, 1046.5, 1.0, 1.8, 0.2, 0.5, perc(1.6));
        addFm(b, 0.06, 1.1, 1568, 1.0, 1.2, 0.1, 0.35, perc(1.6));
        addFm(b, 0.12, 1.0, 2093, 1.0, 0.8, 0.1, 0.25, perc(1.6));
        finish(b);
        return b;
    };
    r["skill1_13"] = [] {  // healing sparkle: quick rising glints
        Buffer b(kRate, 0.9);
        const double notes[] = {1318, 1568, 1976, 2349, 2637, 3136};
        // Equal start and end frequencies hold each glint at a steady pitch; the rise comes from
        // stepping through the array. The last one runs from 0.35 to 0.70 s.
        for (int i = 0; i < 6; ++i) addTone(b, i * 0.07, 0.35, notes[i], notes[i], Wave::Sine, 0.35, perc(2.5));
        addNoise(b, 0, 0.8, 0.12, Filter::High, 6000, 8000, 0.8, swell(0.3, 1.2), 115);
        finish(b);
        return b;
    };
    r["skill1_14"] = [] {  // power-up rise
        Buffer b(kRate, 0.8);
        addTone(b, 0, 0.75, 220, 880, Wave::Saw, 0.35, swell(0.6, 0.8), 0.15);
        // Both tones climb two octaves over the same time, and 330 to 1320 stays a fifth above 220
        // to 880 throughout. The 0.6 s attack puts the peak near the end of the 0.75 s rise.
        addTone(b, 0, 0.75, 330, 1320, Wave::Square, 0.18, swell(0.6, 0.8));
        addNoise(b, 0, 0.75, 0.2, Filter::Band, 500, 4000, 3, swell(0.6, 1), 116);
        finish(b);
        return b;
    };
    r["skill1_15"] = [] {  // dark magic whoosh: low swirling band noise with a growl
        Buffer b(kRate, 0.8);
        addNoise(b, 0, 0.8, 1.0, Filter::Band, 2500, 250, 4, swell(0.25, 1.5), 117);
        addTone(b, 0, 0.8, 70, 55, Wave::Saw, 0.3, swell(0.2, 1.5), 0.6);
        finish(b);
        return b;
    };
    r["skill1_16"] = [] {  // poison hiss with bubbles
        Buffer b(kRate, 0.8);
        addNoise(b, 0, 0.8, 0.7, Filter::High, 4000, 6000, 1, swell(0.1, 1.2), 118);
        // Bubbles last 0.08 s and start 0.1 s apart, leaving 0.02 s of gap so they stay separate.
        // Each glides upward, from 300 to 700 Hz for the first and from 475 to 900 Hz for the
        // sixth.
        for (int i = 0; i < 6; ++i) addTone(b, 0.08 + i * 0.1, 0.08, 300 + i * 35, 700 + i * 40, Wave::Sine, 0.3, perc(2));
        finish(b);
        return b;
    };
    r["skill1_17"] = [] {  // claw or bite: two quick tearing rasps
        Buffer b(kRate, 0.4);
        for (int i = 0; i < 2; ++i) {
            // The second rasp starts at 0.12 s, before the first ends at 0.14 s, so the pair reads
            // as one attack. The two passes use seeds 119 and 120.
            addNoise(b, i * 0.12, 0.14, 1.0, Filter::Band, 3500, 900, 2.5, perc(2, 0.004), 119 + i);
            addTone(b, i * 0.12, 0.1, 200, 90, Wave::Saw, 0.3, perc(3));
        }
        finish(b);
        return b;
    };
    r["skill1_18"] = [] {  // club smash
        Buffer b(kRate, 0.5);
        addTone(b, 0, 0.4, 120, 40, Wave::Sine, 1.0, perc(2.5, 0.001));
        addNoise(b, 0, 0.3, 0.7, Filter::Low, 1500, 200, 1, perc(3, 0.001), 121);
        finish(b, 0.9);
        return b;
    };
    r["skill1_19"] = [] {  // monster roar: formant-filtered buzz
        Buffer b(kRate, 1.1);
        addTone(b, 0, 1.1, 95, 70, Wave::Saw, 0.6, swell(0.15, 1.2), 0.8);
        // The two noise bands are added beside the saw rather than filtering it. Their centres,
        // 700 to 450 and 1300 to 900, sink along with the pitch of the buzz.
        addNoise(b, 0, 1.1, 0.8, Filter::Band, 700, 450, 5, swell(0.15, 1.2), 122);
        addNoise(b, 0, 1.1, 0.5, Filter::Band, 1300, 900, 6, swell(0.2, 1.2), 123);
        finish(b);
        return b;
    };
    r["skill1_20"] = [] {  // earthquake rumble
        Buffer b(kRate, 1.3);
        addNoise(b, 0, 1.3, 1.0, Filter::Low, 180, 90, 1.5, swell(0.2, 1.2), 124);
        addTone(b, 0, 1.3, 45, 38, Wave::Sine, 0.7, swell(0.1, 1.2), 1.5);
        addClicks(b, 0.1, 1.1, 25, 0.25, 600, 125);
        finish(b, 0.9);
        return b;
    };
    r["skill1_21"] = [] {  // whirlwind
        Buffer b(kRate, 1.0);
        addNoise(b, 0, 1.0, 1.0, Filter::Band, 500, 2500, 3, swell(0.4, 1.2), 126);
        // This band falls from 2200 to 700 while the first rises from 500 to 2500, so the two
        // cross. It starts 0.15 s late and both end with the buffer.
        addNoise(b, 0.15, 0.85, 0.6, Filter::Band, 2200, 700, 4, swell(0.3, 1.2), 127);
        finish(b);
        return b;
    };
    r["skill1_22"] = [] {  // teleport blink: falling then rising zip
        Buffer b(kRate, 0.45);
        addTone(b, 0, 0.18, 2400, 300, Wave::Square, 0.3, perc(1.2));
        // Picks up at 0.18 s and 300 Hz, exactly where the falling tone stops. Changing either the
        // time or the pitch on one line needs the same change on the other.
        addTone(b, 0.18, 0.25, 300, 2800, Wave::Sine, 0.5, swell(0.05, 1.8));
        addNoise(b, 0.15, 0.3, 0.2, Filter::High, 5000, 8000, 1, perc(2), 128);
        finish(b);
        return b;
    };
    r["skill1_23"] = [] {  // dragon breath
        Buffer b(kRate, 1.4);
        addNoise(b, 0, 1.4, 1.0, Filter::Low, 400, 2200, 1.4, swell(0.2, 1.0), 129);
        addNoise(b, 0, 1.4, 0.5, Filter::Band, 800, 500, 4, swell(0.2, 1.0), 130);
        addTone(b, 0, 1.4, 80, 60, Wave::Saw, 0.35, swell(0.2, 1.0), 0.7);
        // Crackle starts at 0.2 s, once the layers above have finished their attack, and stops at
        // 1.3 s, a little before the breath itself.
        addClicks(b, 0.2, 1.1, 90, 0.3, 3500, 131);
        finish(b);
        return b;
    };
    r["hit01Sound"] = [] {  // punchy thump
        Buffer b(kRate, 0.22);
        addTone(b, 0, 0.2, 180, 55, Wave::Sine, 1.0, perc(3, 0.001));
        addNoise(b, 0, 0.08, 0.8, Filter::Band, 2500, 700, 1.2, perc(2, 0.001), 140);
        finish(b, 0.9);
        return b;
    };
    r["sprintSound"] = [] {
        Buffer b = whoosh(0.32, 400, 3000, 1.0, 141);
        addTone(b, 0, 0.06, 90, 60, Wave::Sine, 0.5, perc(2));
        finish(b);
        return b;
    };
    r["buttonClickSound"] = [] {  // short wooden tick
        Buffer b(kRate, 0.08);
        addTone(b, 0, 0.06, 1400, 900, Wave::Sine, 0.9, perc(4, 0.001));
        addNoise(b, 0, 0.02, 0.5, Filter::Band, 3000, 2000, 2, perc(3, 0.001), 142);
        finish(b, 0.8);
        return b;
    };
    r["itemSound"] = [] {  // bubbly blip up
        Buffer b(kRate, 0.35);
        addTone(b, 0, 0.12, 600, 1200, Wave::Sine, 0.6, perc(1.5));
        addTone(b, 0.1, 0.2, 900, 1800, Wave::Sine, 0.5, perc(2));
        // An octave above the second blip and in step with it, to brighten it without sounding
        // like a third note.
        addTone(b, 0.1, 0.2, 1800, 3600, Wave::Triangle, 0.15, perc(2));
        finish(b, 0.8);
        return b;
    };
    r["buySound"] = [] {  // coin jingle
        Buffer b(kRate, 0.6);
        addFm(b, 0, 0.4, 2637, 2.76, 2, 0.2, 0.5, perc(2));
        addFm(b, 0.09, 0.45, 3520, 2.76, 2, 0.2, 0.45, perc(2));
        addFm(b, 0.18, 0.4, 3136, 2.76, 1.5, 0.2, 0.3, perc(2));
        finish(b, 0.8);
        return b;
    };
    r["equipSound"] = [] {  // metallic clank
        Buffer b(kRate, 0.5);
        addFm(b, 0, 0.45, 520, 1.73, 5, 0.5, 0.6, perc(2.5, 0.001));
        addFm(b, 0.05, 0.4, 780, 2.41, 4, 0.5, 0.4, perc(2.5, 0.001));
        addNoise(b, 0, 0.06, 0.5, Filter::High, 3000, 2000, 1, perc(2, 0.001), 143);
        finish(b, 0.8);
        return b;
    };
    r["equipClickSound"] = [] {
        Buffer b(kRate, 0.07);
        addTone(b, 0, 0.05, 2000, 1500, Wave::Triangle, 0.8, perc(4, 0.001));
        finish(b, 0.7);
        return b;
    };
    r["fightSound"] = [] {  // short brass call: fifth up to octave
        Buffer b(kRate, 0.6);
        // The envelopes in this recipe are written out because perc and swell fix the third value
        // at 0, and these notes need it nonzero.
        addTone(b, 0, 0.2, 392, 392, Wave::Saw, 0.4, {0.02, 1.2, 0.05});
        addTone(b, 0.16, 0.42, 587, 587, Wave::Saw, 0.45, {0.02, 1.4, 0.1}, 0.1);
        addTone(b, 0.16, 0.42, 784, 784, Wave::Square, 0.15, {0.02, 1.4, 0.1});
        // Must have the same rate and duration as b, because the loop below indexes both by b's
        // sample count.
        Buffer soft(kRate, 0.6);
        // Round off the buzz of the raw saw with a low-pass pass.
        double lp = 0;
        for (std::size_t i = 0; i < b.samples.size(); ++i) {
            // Each output moves 35 percent of the way to the input: a constant input of 1 gives
            // 0.35, 0.5775, then about 0.725. At this rate the cutoff is near 1.5 kHz, and a
            // smaller factor would dull the brass further.
            lp += 0.35 * (b.samples[i] - lp);
            soft.samples[i] = static_cast<float>(lp);
        }
        finish(soft, 0.8);
        return soft;
    };
    r["selectHeroSound"] = [] {  // rising two-note pluck
        Buffer b(kRate, 0.4);
        addTone(b, 0, 0.2, 523, 523, Wave::Triangle, 0.7, perc(3));
        addTone(b, 0.09, 0.3, 784, 784, Wave::Triangle, 0.7, perc(3));
        finish(b, 0.8);
        return b;
    };
    r["selectSkillSound"] = [] {  // glassy ping
        Buffer b(kRate, 0.45);
        addFm(b, 0, 0.45, 1760, 3.0, 1.5, 0.0, 0.7, perc(2.2));
        finish(b, 0.8);
        return b;
    };
    r["levelUpSound"] = [] {  // rising arpeggio sparkle
        Buffer b(kRate, 0.9);
        const double notes[] = {523, 659, 784, 1046.5, 1318.5};
        for (int i = 0; i < 5; ++i) {
            addTone(b, i * 0.08, 0.4, notes[i], notes[i], Wave::Square, 0.2, perc(2));
            // Doubles each note an octave up and lasts 0.1 s longer than the square wave, so the
            // tail is a plain sine. The last one ends at 0.32 + 0.5 = 0.82 s.
            addTone(b, i * 0.08, 0.5, notes[i] * 2, notes[i] * 2, Wave::Sine, 0.2, perc(2));
        }
        finish(b, 0.8);
        return b;
    };
    return r;
}

}  // namespace

// Queues one WAV job for each name and renders nothing itself. It stops at the first name without
// a recipe, sets error and returns false; jobs already added for earlier names stay in the list.
// On success error is left untouched, and a repeated name queues a repeated job.
bool addBuiltinSoundJobs(JobList& jobs, const Settings& s, const std::vector<std::string>& names,
                         std::string& error) {
    // Built on the first call and reused by later ones.
    static const std::map<std::string, Recipe> table = recipes();
    for (const auto& name : names) {
        const auto found = table.find(name);
        if (found == table.end()) {
            error = "no recipe for the built-in sound '" + name + "'";
            return false;
        }
        // The job holds its own copy of the recipe, so it doesn't depend on the loop's iterator
        // when it runs later.
        const Recipe recipe = found->second;
        jobs.add("sounds", s.builtin(name + ".wav"), [recipe](const std::string& path) {
            const Buffer b = recipe();
            return writeWav(path, b.samples, b.rate);
        });
    }
    return true;
}

}  // namespace qv::assetgen
