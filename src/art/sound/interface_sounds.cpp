// Buttons, purchases and rewards. Their notes are those of G major, so that they agree when they overlap.
#include "art/sound/instruments.h"
#include "art/sound/recipe.h"
#include "art/sound/sources.h"

namespace qv::synth {
namespace {

// A function of the Instrument type, so that tune can play chimes as it plays the band.
Wave bell(double hertz, double length) {
    return chime(hertz, length);
}

/// Plays the notes one after another, `gap` apart.
Wave tune(Instrument instrument, std::initializer_list<std::string_view> notes, double gap, double length) {
    // Note number i, from 0, starts at i * gap, and a gap of 0 makes a chord. Normalising at the
    // end keeps the level the same however many notes overlap, so callers can mix tunes by plain
    // factors. A misspelt note throws from pitch when the recipe is made.
    Wave wave;
    int played = 0;
    for (std::string_view note : notes) wave.add(instrument(pitch(note), length), 1, gap * played++);
    return wave.normalise();
}

// One time sets both the slide and the dying away, so a shorter blip also bends faster. The burst
// is added after the decay and keeps its own shape.
Wave blip(double from, double to, double decay) {
    const Curve hertz = settle(from, to, decay);
    return sine(6 * decay, hertz).add(sine(6 * decay, hertz * 2), 0.25).decay(decay).add(burst(3000, 0.002, 1), 0.3);
}

Wave click() {
    return blip(620, 1050, 0.016);
}

Wave clickBack() {
    return blip(720, 360, 0.022);
}

/// The blades open and close.
Wave shutter() {
    // The second half starts 0.08 s after the first.
    Wave blades = burst(3200, 0.006, 16).add(clang(1700, 0.008, 17), 0.4);
    return blades.add(burst(2000, 0.012, 18), 0.9, 0.08).add(thump(220, 0.015), 0.5, 0.08).room(0.2, 0.15);
}

Wave selectItem() {
    return tune(bell, {"D6", "G6"}, 0.04, 0.022).add(burst(4500, 0.002, 2), 0.25);
}

Wave notification() {
    // The second tune is the same an octave lower, with the same gap, so the pairs strike
    // together.
    return tune(bell, {"B5", "G5"}, 0.12, 0.085).add(tune(bell, {"B4", "G4"}, 0.12, 0.06), 0.5).room(0.4, 0.2);
}

/// A till: its drawer, its bell, and the change.
Wave purchase() {
    // The drawer sounds at 0 and 0.045 s, the bell at 0.1 and 0.13 s, and the change from 0.14 s.
    Wave till = clang(520, 0.02, 3).gain(0.6).add(burst(1800, 0.015, 4), 0.5, 0.045);
    till.add(tune(bell, {"G6", "D7"}, 0.03, 0.17), 1, 0.1).add(scatter(0.3, 7, 3500, 5500, 5), 0.3, 0.14);
    return till.room(0.5, 0.2);
}

Wave coins() {
    return scatter(0.7, 26, 2600, 4800, 6).add(tune(bell, {"G5", "B5", "D6", "B6"}, 0.07, 0.08), 0.7).room(0.5, 0.2);
}

Wave card() {
    // The tap at 0.07 s and the chime at 0.075 s land just as the sweep of 0.08 s ends.
    Wave flick = whoosh(0.08, {{0, 1500}, {0.08, 5000}}, 7).gain(0.6).add(burst(2200, 0.005, 8), 0.7, 0.07);
    return flick.add(chime(pitch("E6"), 0.05), 0.6, 0.075);
}

Wave rewards() {
    Wave run = tune(santur, {"G4", "B4", "D5", "G5", "B5", "D6", "G6"}, 0.055, 0);
    // The closing gain follows the room, so it takes the reverberation down with the notes and
    // reaches silence at 1.6 s. The santur makes no use of the length 0 given above.
    return run.add(scatter(0.7, 14, 4000, 7000, 9), 0.2, 0.3).room(0.9, 0.3).gain({{0.6, 1}, {1.6, 0}});
}

/// A closed box that hums with promise. Despite its name it is played once, so it dies away.
Wave boxWaiting() {
    Wave glow = whoosh(0.5, {{0, 300}, {0.5, 1800}}, 10).gain(0.5).add(thump(110, 0.06), 0.6, 0.42);
    for (const char* note : {"G3", "D4", "A4"}) glow.add(synthPad(pitch(note), 3.8).gain(wobble(2.5, 0.3)), 0.07, 0.2);
    const Wave twinkle = tune(bell, {"D6", "G6", "A6", "E6"}, 0.2, 0.16);
    // Four notes 0.2 s apart fill 0.8 s, the distance between repeats, so the twinkle runs on
    // without a gap from 0.5 s.
    for (int i = 0; i < 4; ++i) glow.add(twinkle, 0.35, 0.5 + 0.8 * i);
    return glow.room(1.2, 0.4).gain({{2, 1}, {4.5, 0}});
}

/// The latch, a rattle while the box swells, and the lid, which flies open 0.8 s in.
Wave boxOpening() {
    Wave box = clang(900, 0.02, 11).gain(0.6).add(whoosh(0.75, {{0, 300}, {0.75, 3500}}, 12), 0.35, 0.1);
    // The gaps shrink from 0.18 to 0.06 s and the pitch climbs from 200 to 244 Hz, to build up to
    // the lid.
    for (double at : {0.3, 0.48, 0.6, 0.68, 0.74})
        box.add(thump(170 + 100 * at, 0.014).add(burst(900, 0.008, 13), 0.6), 0.4, at);
    box.add(thump(85, 0.09), 0.8, 0.8).add(tune(bell, {"G5", "D6", "G6", "B6"}, 0.02, 0.22), 0.9, 0.8);
    return box.add(scatter(0.8, 22, 3500, 7500, 14), 0.3, 0.85).room(0.9, 0.3);
}

Wave win() {
    // Everything hangs on a pulse of 0.13 s: the run takes four, the chords fall on 4, 6 and 7
    // pulses, at 0.52, 0.78 and 0.91 s. A new gap here means moving all of those times, the drums
    // included.
    Wave fanfare = tune(brass, {"D4", "G4", "B4", "D5"}, 0.13, 0.1).gain(0.7);
    fanfare.add(tune(brass, {"C4", "E4", "G4", "E5"}, 0, 0.2), 0.9, 0.52)
        .add(tune(brass, {"D4", "A4", "F#5"}, 0, 0.1), 0.8, 0.78);
    fanfare.add(tune(brass, {"G3", "D4", "B4", "G5"}, 0, 1), 1.1, 0.91);
    fanfare.add(tune(santur, {"G5", "B5", "D6", "G6", "D6", "G6"}, 0.065, 0), 0.45, 0.91);
    for (double at : {0.0, 0.52, 0.91}) fanfare.add(stroke("dum"), 0.35, at);
    return fanfare.add(stroke("crash"), 0.3, 0.91).room(1.1, 0.3);
}

Wave lose() {
    // The last note comes at 1.04 s, four gaps of 0.26, and is normalised by hand because it does
    // not pass through tune. The setar moves at twice the gap, so its third note meets it and the
    // drum.
    Wave lament =
        tune(ney, {"D5", "C5", "Bb4", "Ap4"}, 0.26, 0.22).add(ney(pitch("G4"), 0.9).normalise().decay(0.7), 1, 1.04);
    lament.add(tune(setar, {"G3", "Eb3", "G2"}, 0.52, 0.7), 0.9).add(stroke("tom"), 0.4, 1.04);
    return lament.room(1.1, 0.3);
}

Wave upgrade() {
    // Two octaves, from 196 to 784 Hz. The filter stays at four times the pitch, and the clang and
    // the bells enter at 0.4 s, when the top is reached.
    const Curve rising{{0, pitch("G3")}, {0.4, pitch("G5")}};
    Wave charge = saw(0.42, rising).lowPass(rising * 4, 3).gain(wobble(26, 0.5)).fade(0.1, 0.04).gain(0.22);
    return charge.add(clang(420, 0.04, 15), 0.5, 0.4)
        .add(tune(bell, {"G5", "D6", "G6"}, 0.06, 0.14), 1, 0.4)
        .room(0.7, 0.25);
}

}  // namespace

// The name becomes the file's name and the key for soundClip, so callers must spell it exactly so.
// The number is a trim on the group's usual loudness: -5 brings a click from -15 to -20 dB.
Recipes interfaceSounds() {
    return {
        {"ButtonClick", click, -5},
        {"ButtonClickBack", clickBack, -5},
        {"SelectItemClick", selectItem, -5},
        {"CameraShutter", shutter, -5},
        {"NotificationSound", notification},
        {"ItemPurchased", purchase, -1},
        {"FreeCoin_Collect", coins, -1},
        {"CardCollect", card, -4},
        {"Riwarded_Items", rewards},
        {"BoxLoop", boxWaiting, -3},
        {"OpenBox", boxOpening},
        {"Level_Win", win, 1},
        {"Level_Lose", lose},
        {"Upgrade_Car", upgrade},
    };
}

}  // namespace qv::synth
