// The four pieces of music: two loops (menu, battle) and two jingles (victory, defeat),
// composed from chord charts with seeded melodies and encoded as MP3.

#include "AudioFiles.h"
#include "Generators.h"
#include "Music.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qv::assetgen {
namespace {

using music::Track;
using music::Voice;
// The tracks are rendered and the MP3s encoded at this one rate; a mismatch would change both
// pitch and speed.
constexpr int kRate = 44100;
constexpr int kBitRate = 128;

// The charts below use roots from 34 to 45, and the voices add whole octaves to place the chord
// higher.
struct Chord {
    int root;   // midi note of the root, around the bass octave (36..47)
    bool minor;
    bool seventh = false;
};

// Returns semitone offsets from the root in rising order, not pitches: a minor chord gives 0, 3,
// 7. The seventh is the minor one, 10, so a major chord with it is a dominant seventh.
std::vector<int> chordTones(const Chord& c) {
    std::vector<int> t{0, c.minor ? 3 : 4, 7};
    if (c.seventh) t.push_back(10);
    return t;
}

// The pitch nearest to `near` among the chord's tones in any octave.
int nearestChordTone(const Chord& c, int near) {
    // Candidates come in rising order and only a strictly closer one replaces the best, so a tie
    // goes to the lower pitch. For {38, true} the tones around 79 are 77 and 81, both 2 away, and
    // 77 wins.
    int best = near, bestDist = 99;
    for (int octave = 0; octave < 10; ++octave)
        for (int t : chordTones(c)) {
            const int p = c.root % 12 + octave * 12 + t;
            if (std::abs(p - near) < bestDist) {
                bestDist = std::abs(p - near);
                best = p;
            }
        }
    return best;
}

struct MelodyNote {
    // Both are in beats, counted from the start of the bar; the themes turn them into seconds.
    double beat, length;
    int pitch;
};

// One bar of melody over a chord: a rhythm from a small stock, chord tones on strong
// beats, scale steps between; the last bar of a phrase settles on a long chord tone.
std::vector<MelodyNote> melodyBar(Rng& rng, const Chord& c, const std::vector<int>& scale, int& last,
                                  bool phraseEnd, int low, int high) {
    // Each rhythm adds up to 4 beats, so a bar is filled exactly. A new one must do so too, or
    // notes leave a gap or run into the next bar.
    static const std::vector<std::vector<double>> rhythms = {
        {1, 1, 2}, {0.5, 0.5, 1, 2}, {1.5, 0.5, 1, 1}, {1, 0.5, 0.5, 1, 1}, {2, 1, 1}, {0.5, 0.5, 0.5, 0.5, 2}};
    // A phrase end takes no random number here. The melodies depend on the exact sequence of
    // draws, so adding or removing one changes the notes that follow it.
    const std::vector<double> rhythm = phraseEnd ? std::vector<double>{1, 1, 2} : rhythms[rng.next() % rhythms.size()];
    std::vector<MelodyNote> out;
    double beat = 0;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        // The pitch is chosen first, then folded by whole octaves into low..high, which keeps its
        // note name. The window must hold all twelve semitones, or the second fold could leave the
        // pitch below low.
        int pitch;
        // The lengths are multiples of 0.5, which doubles hold exactly, so the comparison is
        // reliable. Beats 0, 1, 2 and 3 are strong, 0.5 and 1.5 are not.
        const bool strong = std::fmod(beat, 1.0) == 0.0;
        if (strong) {
            pitch = nearestChordTone(c, last + rng.between(-4, 4));
        } else {
            // Step to the neighbouring scale tone.
            const int dir = rng.unit() < 0.5 ? -1 : 1;
            // Moves one semitone, then keeps going the same way until it meets the scale: from 74
            // upwards in the menu scale, 75 is passed over and 76 is taken. The scale must hold at
            // least one value from 0 to 11, or the search never ends.
            pitch = last + dir;
            while (std::find(scale.begin(), scale.end(), ((pitch % 12) + 12) % 12) == scale.end()) pitch += dir;
        }
        while (pitch < low) pitch += 12;
        while (pitch > high) pitch -= 12;
        if (phraseEnd && i + 1 == rhythm.size()) pitch = nearestChordTone(c, pitch);
        out.push_back({beat, rhythm[i], pitch});
        // The caller's variable carries the last pitch into the next bar, so the line continues
        // across bar lines.
        last = pitch;
        beat += rhythm[i];
    }
    return out;
}

// Writes the chart first, composes one eight-bar melody for A and one for B, then walks the chart
// bar by bar and places every voice by its start time in seconds. Both A sections reuse the same
// melody, so the return is recognisable.
std::vector<float> menuTheme() {
    // D dorian, 96 bpm, 28 bars: intro, A, B, A again; the end leads back into the intro.
    const double beat = 60.0 / 96, bar = beat * 4;
    const std::vector<Chord> a = {{38, true}, {34, false}, {41, false}, {36, false},
                                  {38, true}, {34, false}, {36, false}, {45, true}};
    const std::vector<Chord> b = {{43, true}, {34, false}, {41, false}, {45, false},
                                  {38, true}, {34, false}, {36, false}, {45, false, true}};
    // The intro borrows the first four chords of A; with three parts of eight bars the chart has
    // 28 bars, 70 seconds at 2.5 seconds a bar.
    std::vector<Chord> chart = {a[0], a[1], a[2], a[3]};
    for (auto* part : {&a, &b, &a}) chart.insert(chart.end(), part->begin(), part->end());
    Track t(kRate, bar * chart.size(), true);
    // Pitch classes from 0 to 11, with C as 0. The order is free, since melodyBar only searches
    // the list.
    const std::vector<int> scale = {2, 4, 5, 7, 9, 11, 0};

    // Each melody has its own fixed seed, so a change to A leaves B as it was and every run gives
    // the same tune.
    Rng rngA(11), rngB(12);
    std::vector<std::vector<MelodyNote>> melodyA, melodyB;
    int last = 74;
    for (int i = 0; i < 8; ++i) melodyA.push_back(melodyBar(rngA, a[i], scale, last, i % 4 == 3, 67, 86));
    last = 77;
    for (int i = 0; i < 8; ++i) melodyB.push_back(melodyBar(rngB, b[i], scale, last, i % 4 == 3, 69, 88));

    for (std::size_t barIndex = 0; barIndex < chart.size(); ++barIndex) {
        const Chord& c = chart[barIndex];
        const double t0 = barIndex * bar;
        // Pad: the chord held across the bar.
        for (int tone : chordTones(c)) t.note(Voice::Pad, t0, bar * 0.95, c.root + 12 + tone, 0.22, -0.3);
        // Bass: root on 1, fifth on 3, passing root on 4+.
        t.note(Voice::Bass, t0, beat * 1.8, c.root, 0.55, 0);
        // The offset of 7 fits every chord, as chordTones puts the fifth in all of them.
        t.note(Voice::Bass, t0 + beat * 2, beat * 1.4, c.root + 7, 0.45, 0);
        t.note(Voice::Bass, t0 + beat * 3.5, beat * 0.45, c.root + 12, 0.35, 0);
        // Pluck arpeggio in eighths.
        const auto tones = chordTones(c);
        for (int k = 0; k < 8; ++k) {
            // The index climbs for four eighths and comes back down, with the two middle notes an
            // octave up. A minor triad gives 0, 3, 7, 12, 12, 7, 3, 0.
            const int up = tones[static_cast<std::size_t>((k < 4 ? k : 7 - k)) % tones.size()] + ((k == 3 || k == 4) ? 12 : 0);
            t.note(Voice::Pluck, t0 + k * beat / 2, beat * 0.45, c.root + 24 + up, 0.2, 0.45);
        }
        // Soft percussion from the first A on.
        if (barIndex >= 4) {
            t.note(Voice::Kick, t0, 0.3, 0, 0.35, 0);
            t.note(Voice::Kick, t0 + beat * 2.5, 0.3, 0, 0.25, 0);
            t.note(Voice::Snare, t0 + beat, 0.2, 0, 0.12, 0.1);
            t.note(Voice::Snare, t0 + beat * 3, 0.2, 0, 0.15, 0.1);
            for (int k = 0; k < 8; ++k) t.note(Voice::Hat, t0 + k * beat / 2, 0.05, 0, k % 2 ? 0.06 : 0.1, 0.3);
        }
        // Melody.
        const std::vector<MelodyNote>* bars = nullptr;
        std::size_t inPart = 0;
        // Bars 4 to 11 play A, 12 to 19 play B and 20 to 27 play A again; the first four leave
        // bars null and have no melody. These limits must follow the chart, since inPart indexes
        // eight-bar melodies.
        if (barIndex >= 4 && barIndex < 12) { bars = &melodyA[0]; inPart = barIndex - 4; }
        else if (barIndex >= 12 && barIndex < 20) { bars = &melodyB[0]; inPart = barIndex - 12; }
        else if (barIndex >= 20) { bars = &melodyA[0]; inPart = barIndex - 20; }
        if (bars) {
            const auto& notes = (barIndex >= 12 && barIndex < 20) ? melodyB[inPart] : melodyA[inPart];
            for (const auto& n : notes)
                t.note(barIndex >= 20 ? Voice::Bell : Voice::Lead, t0 + n.beat * beat, n.length * beat * 0.9, n.pitch,
                       barIndex >= 20 ? 0.35 : 0.3, 0.1);
            if (barIndex >= 20)  // the last A doubles the bell with the lead an octave down
                for (const auto& n : notes)
                    t.note(Voice::Lead, t0 + n.beat * beat, n.length * beat * 0.9, n.pitch - 12, 0.18, -0.1);
        }
    }
    // The echo comes after the last note is placed, with a delay of three quarters of a beat,
    // about 0.47 seconds.
    t.echo(beat * 0.75, 0.35, 0.5);
    return t.interleaved(0.8);
}

// Built like the menu theme, but drums and bass run through all 40 bars while the other voices
// enter and leave by section.
std::vector<float> battleTheme() {
    // E minor, 140 bpm, 40 bars: intro, A, A with lead, B, A with lead, outro.
    const double beat = 60.0 / 140, bar = beat * 4;
    const std::vector<Chord> a = {{40, true}, {36, false}, {38, false}, {35, false, true},
                                  {40, true}, {43, false}, {45, true}, {35, false, true}};
    const std::vector<Chord> b = {{45, true}, {36, false}, {38, false}, {40, true},
                                  {45, true}, {36, false}, {35, false}, {35, false, true}};
    std::vector<Chord> chart;
    const Chord e{40, true};
    // Three bars of E minor and one of B seventh, used again as the outro, so the loop's last
    // chord leads back to the opening E minor.
    for (int i = 0; i < 4; ++i) chart.push_back(i < 3 ? e : Chord{35, false, true});
    for (auto* part : {&a, &a, &b, &a}) chart.insert(chart.end(), part->begin(), part->end());
    for (int i = 0; i < 4; ++i) chart.push_back(i < 3 ? e : Chord{35, false, true});
    Track t(kRate, bar * chart.size(), true);
    // The E minor scale with 3, D sharp, added: it is the third of the B chords, so steps between
    // chord tones may use it.
    const std::vector<int> scale = {4, 6, 7, 9, 11, 0, 2, 3};

    Rng rngA(21), rngB(22);
    std::vector<std::vector<MelodyNote>> melodyA, melodyB;
    int last = 76;
    for (int i = 0; i < 8; ++i) melodyA.push_back(melodyBar(rngA, a[i], scale, last, i % 4 == 3, 71, 88));
    last = 81;
    for (int i = 0; i < 8; ++i) melodyB.push_back(melodyBar(rngB, b[i], scale, last, i % 4 == 3, 72, 90));

    for (std::size_t barIndex = 0; barIndex < chart.size(); ++barIndex) {
        const Chord& c = chart[barIndex];
        const double t0 = barIndex * bar;
        // The last four bars are treated as the intro is; 36 is the chart's length less 4 and must
        // change with it.
        const bool intro = barIndex < 4 || barIndex >= 36;
        // Driving bass eighths with an octave kick on the off-beats.
        for (int k = 0; k < 8; ++k)
            t.note(Voice::Bass, t0 + k * beat / 2, beat * 0.42, c.root + ((k % 4 == 3) ? 12 : 0), 0.5, 0);
        // Drums: kick on 1 and 3 (and 3+), snare on 2 and 4, hats in eighths.
        for (double k : {0.0, 2.0, 2.5}) t.note(Voice::Kick, t0 + k * beat, 0.3, 0, 0.7, 0);
        for (double k : {1.0, 3.0}) t.note(Voice::Snare, t0 + k * beat, 0.2, 0, 0.45, 0.05);
        for (int k = 0; k < 8; ++k) t.note(Voice::Hat, t0 + k * beat / 2, 0.05, 0, k % 2 ? 0.12 : 0.2, 0.35);
        if (barIndex % 8 == 7) t.note(Voice::Snare, t0 + 3.5 * beat, 0.2, 0, 0.35, -0.1);
        // Leaving here also protects the section arithmetic below: barIndex is unsigned, so
        // barIndex - 4 would wrap round in the first four bars.
        if (intro) continue;
        // Brass stabs: the chord on 1 and on 2+.
        for (double k : {0.0, 1.5})
            for (int tone : chordTones(c)) t.note(Voice::Brass, t0 + k * beat, beat * 0.6, c.root + 24 + tone, 0.16, -0.35);
        for (int tone : chordTones(c)) t.note(Voice::Pad, t0, bar * 0.95, c.root + 12 + tone, 0.12, 0.3);
        // Melodies: lead in the second and fourth A, bells over B.
        const std::size_t section = (barIndex - 4) / 8, inPart = (barIndex - 4) % 8;
        // Sections count from 0 after the intro: bar 21 gives section 2, bar 1 of B. Section 0 has
        // no melody, only timpani on every other bar.
        if (section == 1 || section == 3) {
            for (const auto& n : melodyA[inPart])
                t.note(Voice::Lead, t0 + n.beat * beat, n.length * beat * 0.85, n.pitch, 0.32, 0.1);
        } else if (section == 2) {
            for (const auto& n : melodyB[inPart]) {
                t.note(Voice::Bell, t0 + n.beat * beat, n.length * beat * 0.9, n.pitch, 0.3, 0.2);
                t.note(Voice::Lead, t0 + n.beat * beat, n.length * beat * 0.85, n.pitch - 12, 0.18, -0.1);
            }
        }
        if (section == 0 && inPart % 2 == 0) t.note(Voice::Timpani, t0, beat * 2, c.root, 0.4, 0);
    }
    t.echo(beat * 0.5, 0.25, 0.35);
    return t.interleaved(0.8);
}

std::vector<float> victoryJingle() {
    const double beat = 60.0 / 132;
    // The final chord ends at about 3.7 seconds, so 4.2 leaves half a second for the echo to die
    // away.
    Track t(kRate, 4.2, false);
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        t.note(Voice::Brass, i * beat * 0.5, beat * 0.45, run[i], 0.5, -0.1);
        t.note(Voice::Timpani, i * beat * 0.5, beat * 0.5, 43, 0.25, 0);
    }
    // The four notes of the run are half a beat apart and fill 2 beats, so the fanfare follows
    // without a gap.
    const double hit = 2 * beat;
    t.note(Voice::Brass, hit, beat * 0.9, 79, 0.5, -0.1);
    t.note(Voice::Brass, hit + beat, beat * 0.45, 76, 0.45, -0.1);
    t.note(Voice::Brass, hit + beat * 1.5, beat * 0.45, 79, 0.45, -0.1);
    const double final = hit + beat * 2;
    for (int n : {60, 64, 67, 72, 76}) t.note(Voice::Brass, final, 1.9, n, 0.32, n % 2 ? 0.3 : -0.3);
    // The start is delayed by pitch, which rolls the chord upwards: the notes enter 0, 0.08, 0.14
    // and 0.24 seconds after the brass, sounding an octave above the listed numbers.
    for (int n : {72, 76, 79, 84}) t.note(Voice::Bell, final + (n - 72) * 0.02, 1.2, n + 12, 0.2, 0.4);
    t.note(Voice::Bass, final, 1.9, 36, 0.6, 0);
    // A roll into the final chord: six strokes from 0.4 to 0.05 seconds before it, rising from
    // 0.15 to 0.40.
    for (int k = 0; k < 6; ++k) t.note(Voice::Timpani, final - 0.4 + k * 0.07, 0.3, 36, 0.15 + k * 0.05, 0);
    t.note(Voice::Kick, final, 0.3, 0, 0.6, 0);
    t.echo(0.18, 0.3, 0.4);
    return t.interleaved(0.8);
}

std::vector<float> defeatJingle() {
    Track t(kRate, 4.6, false);
    const int line[] = {76, 74, 72, 71};
    // Four falling notes 0.55 seconds apart fill exactly 2.2 seconds, the moment where the long
    // last note, bass, timpani and bell come in together. A new spacing means moving those too.
    for (int i = 0; i < 4; ++i) t.note(Voice::Lead, i * 0.55, 0.5, line[i], 0.3, 0.1);
    t.note(Voice::Lead, 2.2, 1.8, 69, 0.3, 0.1);
    for (int n : {57, 60, 64}) t.note(Voice::Pad, 0, 2.1, n, 0.25, -0.2);
    // Enters while the first pad still sounds, so F joins the held A minor chord until both end at
    // 2.1, just before the last chord.
    for (int n : {53, 57, 60}) t.note(Voice::Pad, 1.1, 1.0, n, 0.15, 0.2);
    for (int n : {45, 52, 57, 60}) t.note(Voice::Pad, 2.2, 2.0, n, 0.25, -0.1);
    t.note(Voice::Bass, 0, 2.0, 33, 0.5, 0);
    t.note(Voice::Bass, 2.2, 1.9, 33, 0.5, 0);
    t.note(Voice::Timpani, 2.2, 1.5, 33, 0.5, 0);
    t.note(Voice::Bell, 2.2, 1.6, 81, 0.12, 0.4);
    t.echo(0.3, 0.3, 0.4);
    return t.interleaved(0.75);
}

}  // namespace

// Only registers the work: a piece is composed when its job runs, inside the callback, and that
// callback's result is the result of writeMp3.
void addMusicJobs(JobList& jobs, const Settings& s) {
    struct Piece { const char* file; std::vector<float> (*compose)(); };
    static const Piece pieces[] = {{"mainMenu", menuTheme},
                                   {"Rozadido_Ru_Dorez", battleTheme},
                                   {"win", victoryJingle},
                                   {"lose", defeatJingle}};
    for (const auto& piece : pieces) {
        // The lambda keeps its own copy of the function pointer, so it needs nothing from this
        // loop when it runs later.
        auto compose = piece.compose;
        jobs.add("music", s.asset(std::string("music/") + piece.file + ".mp3"),
                 [compose](const std::string& path) { return writeMp3(path, compose(), kRate, kBitRate); });
    }
}

}  // namespace qv::assetgen
