// The two music loops: a small sequencer over a circular buffer, so notes ringing past the end wrap to the start.
#include <cmath>
#include <vector>

#include "audio.h"
#include "synth.h"

namespace datagen {
namespace {

// Turns tables of sections, chords and phrases into the samples of a seamless loop. Perform walks
// an Arrangement bar by bar and calls the Play functions, which set up each note as a voice with
// its own oscillator, noise or filter state and hand it to Render. Render adds the samples to a
// LoopBuffer, whose index wraps round. Melody and accompaniment go to separate buffers, so that
// the echo falls on the melody alone before the two are summed and levelled. Positions are counted
// in beats until LoopBuffer turns them into samples.
constexpr int BEATS_PER_BAR = 4;
constexpr float LOOP_EDGE_FADE = 0.005f;

struct MelodyNote {
  // Fractions are allowed, and a four-bar phrase covers beats 0 to 16.
  float beat;    // from the start of its phrase
  float length;  // beats
  int note;      // MIDI number
};
using Phrase = std::vector<MelodyNote>;

struct Chord {
  int notes[3];  // MIDI numbers of a triad around middle C
  // Holds only while the triads are written in root position, lowest note first; Perform derives
  // the bass line from it.
  int root() const { return notes[0]; }
};

// Which parts play in a stretch of bars; the chords repeat every `chords.size()` bars.
struct Section {
  int bars;
  // Must not be empty, since Perform takes the bar number modulo its size.
  std::vector<Chord> chords;
  // Perform also skips a null entry. The phrases are pointed to, not copied, so they must outlive
  // the rendering.
  std::vector<const Phrase*> phrases;  // one per 4 bars, may be empty for no melody
  // Governs kick and snare only; the hats run through every bar of every section.
  bool drums;
  bool bass;
  bool pad;
  bool arpeggio;
};

// Samples of one loop; everything added past the end continues at the start.
class LoopBuffer {
 public:
  LoopBuffer(float seconds, float beatSeconds) : samples_(SamplesOf(seconds)), beatSeconds_(beatSeconds) {}
  // Rounds from the absolute beat rather than adding up note lengths, so rounding errors don't
  // build up over the loop.
  int SampleAtBeat(float beat) const { return static_cast<int>(std::lround(beat * beatSeconds_ * SAMPLE_RATE)); }
  float SecondsOf(float beats) const { return beats * beatSeconds_; }
  void Add(int index, float value) {
    const int n = static_cast<int>(samples_.size());
    // The second modulo brings negative indices into range too: with n = 100, index 105 lands on 5
    // and index -3 on 97. Values are added, so overlapping notes mix.
    samples_[((index % n) + n) % n] += value;
  }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  float beatSeconds_;
};

// Renders `seconds` of a voice from `startBeat`, the voice being a function of the time since its start.
template <class Voice>
void Render(LoopBuffer& loop, float startBeat, float seconds, float gain, Voice voice) {
  const int start = loop.SampleAtBeat(startBeat);
  const int n = SamplesOf(seconds);
  for (int i = 0; i < n; ++i) {
    loop.Add(start + i, voice(static_cast<float>(i) / SAMPLE_RATE) * gain);
  }
}

// Holds the note for 92% of its written length and then lets it ring out. A one-beat note at 0.6 s
// per beat is held for 0.552 s and ends at 0.702 s, about 0.1 s into the next one.
void PlayLead(LoopBuffer& loop, float beat, float beats, int note, float gain) {
  const float held = loop.SecondsOf(beats) * 0.92f, release = 0.15f;
  Oscillator osc, vibrato;
  StateVariableFilter filter;
  const float hz = MidiToHz(static_cast<float>(note));
  Render(loop, beat, held + release, gain, [=](float t) mutable {
    // Vibrato stays off for the first 0.18 s and reaches its full 0.6% at 0.43 s, so short notes
    // sound straight.
    const float depth = 0.006f * std::min(1.0f, std::max(0.0f, t - 0.18f) / 0.25f);
    const float raw = osc.Pulse(hz * (1.0f + depth * vibrato.Sine(5.2f)), 0.3f);
    const float level = Adsr(t, held, 0.012f, 0.12f, 0.7f, release);
    // The cutoff follows the envelope, from 1200 Hz up to 3600 Hz at level 1, so louder moments
    // are brighter.
    return filter.Process(raw, 1200.0f + 2400.0f * level, 0.8f).low * level;
  });
}

// The sine runs at the same pitch as the saw and strengthens its fundamental. The cutoff starts at
// 1150 Hz and drops towards 250 Hz, which gives each note a bright attack.
void PlayBass(LoopBuffer& loop, float beat, float beats, int note, float gain) {
  const float held = loop.SecondsOf(beats) * 0.8f, release = 0.05f;
  Oscillator saw, sub;
  StateVariableFilter filter;
  const float hz = MidiToHz(static_cast<float>(note));
  Render(loop, beat, held + release, gain, [=](float t) mutable {
    const float level = Adsr(t, held, 0.005f, 0.08f, 0.6f, release);
    const float raw = saw.Saw(hz) * 0.6f + sub.Sine(hz) * 0.7f;
    return filter.Process(raw, 250.0f + 900.0f * std::exp(-t / 0.06f), 0.9f).low * level;
  });
}

// The 0.6 s release rings into the next bar while the next chord is still fading in over 0.35 s,
// so the chords blend.
void PlayPad(LoopBuffer& loop, float beat, float beats, const Chord& chord, float gain) {
  const float held = loop.SecondsOf(beats), release = 0.6f;
  for (int k = 0; k < 3; ++k) {
    // Declared inside the loop so that each chord note starts with fresh state. The two saws are
    // detuned by about 0.5% against each other and beat slowly: near 220 Hz, about once a second.
    Oscillator a, b;
    OnePole tone;
    const float hz = MidiToHz(static_cast<float>(chord.notes[k]));
    Render(loop, beat, held + release, gain, [=](float t) mutable {
      const float level = Adsr(t, held, 0.35f, 0.3f, 0.8f, release);
      return tone.LowPass(a.Saw(hz * 0.998f) + b.Saw(hz * 1.003f), 900.0f) * level;
    });
  }
}

void PlayPluck(LoopBuffer& loop, float beat, int note, float gain) {
  Oscillator osc;
  const float hz = MidiToHz(static_cast<float>(note));
  Render(loop, beat, 0.35f, gain, [=](float t) mutable {
    // The 2 ms ramp avoids a click at the start; by the cut at 0.35 s the decay has fallen to
    // about 2%.
    return osc.Triangle(hz) * std::min(1.0f, t / 0.002f) * std::exp(-t / 0.09f);
  });
}

void PlayKick(LoopBuffer& loop, float beat, float gain) {
  Oscillator osc;
  Render(loop, beat, 0.3f, gain, [=](float t) mutable {
    // The pitch drops from 155 Hz towards 45 Hz, quickly enough to be heard as a thump rather than
    // a slide.
    const float hz = 45.0f + 110.0f * std::exp(-t / 0.03f);
    return osc.Sine(hz) * std::min(1.0f, t / 0.001f) * std::exp(-t / 0.12f);
  });
}

// A short 185 Hz tone for the drum's body under band-passed noise for its rattle; the noise decays
// more slowly and so outlasts the tone.
void PlaySnare(LoopBuffer& loop, float beat, float gain, uint32_t seed) {
  Oscillator tone;
  NoiseSource noise(seed);
  StateVariableFilter filter;
  Render(loop, beat, 0.22f, gain, [=](float t) mutable {
    const float body = tone.Sine(185.0f) * std::exp(-t / 0.04f) * 0.6f;
    const float rattle = filter.Process(noise.Next(), 2500.0f, 0.8f).band * std::exp(-t / 0.06f) * 1.4f;
    return (body + rattle) * std::min(1.0f, t / 0.001f);
  });
}

void PlayHat(LoopBuffer& loop, float beat, float gain, bool open, uint32_t seed) {
  NoiseSource noise(seed);
  StateVariableFilter filter;
  const float decay = open ? 0.09f : 0.025f;
  // Five decay times long, when the level is below 1%: 0.45 s for an open hat, 0.125 s for a
  // closed one.
  Render(loop, beat, decay * 5, gain, [=](float t) mutable {
    return filter.Process(noise.Next(), 3600.0f, 0.4f).high * std::exp(-t / decay);
  });
}

// Repeats of a decaying copy `delayBeats` later, run twice round the loop so the echoes of the last
// notes land at the start just as they would in an endless performance.
void AddEcho(std::vector<float>& samples, int delaySamples, float feedback, float mix) {
  const int n = static_cast<int>(samples.size());
  std::vector<float> echo(n, 0.0f);
  // In the first pass the opening samples read an echo tail that is still zero; the second pass
  // reads the finished one. `samples` must stay unchanged until both are done.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      const int from = ((i - delaySamples) % n + n) % n;
      echo[i] = (samples[from] + echo[from]) * feedback;
    }
  }
  for (int i = 0; i < n; ++i) {
    // Dividing by the feedback makes the first repeat exactly `mix` strong: with 0.35 and 0.3 the
    // repeats come at 0.3, 0.105 and 0.037. Feedback must therefore not be zero.
    samples[i] += echo[i] * mix / feedback;
  }
}

// `seconds` must equal the beats of all sections times `beatSeconds`; a longer loop would end in a
// gap, a shorter one would fold the last bars over the first.
struct Arrangement {
  float seconds;
  float beatSeconds;
  std::vector<Section> sections;
  float leadGain, bassGain, padGain, drumGain;
};

std::vector<float> Perform(const Arrangement& song) {
  LoopBuffer lead(song.seconds, song.beatSeconds);
  LoopBuffer band(song.seconds, song.beatSeconds);
  // Semitones above the bass root for each half beat: root, fifth (7) and octave (12).
  const int bassPattern[8] = {0, 0, 12, 0, 7, 0, 12, 7};
  // Indices into the chord's three notes, not semitones.
  const int arpPattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  float barStart = 0;
  // Raised for each hat and snare so that no two hits share a seed, while the fixed start keeps
  // the output repeatable. Adding or removing a hit shifts the seeds of all later ones.
  uint32_t seed = 100;
  for (const Section& section : song.sections) {
    for (int bar = 0; bar < section.bars; ++bar) {
      const Chord& chord = section.chords[bar % section.chords.size()];
      const float b0 = barStart + static_cast<float>(bar * BEATS_PER_BAR);
      const bool lastBar = bar == section.bars - 1;
      if (section.pad) {
        PlayPad(band, b0, BEATS_PER_BAR, chord, song.padGain);
      }
      for (int e = 0; e < 8; ++e) {
        const float beat = b0 + e * 0.5f;
        if (section.bass) {
          PlayBass(band, beat, 0.5f, chord.root() - 24 + bassPattern[e], song.bassGain);
        }
        if (section.arpeggio) {
          PlayPluck(band, beat, chord.notes[arpPattern[e]] + 12, song.padGain * 1.6f);
          // Fills the quarter beat between two plucks with a softer note, taken three steps ahead
          // in the pattern.
          PlayPluck(band, beat + 0.25f, chord.notes[arpPattern[(e + 3) % 8]] + 12, song.padGain * 1.1f);
        }
        PlayHat(band, beat, song.drumGain * (e % 2 == 0 ? 0.35f : 0.22f), e == 7 && lastBar, seed++);
      }
      if (section.drums) {
        PlayKick(band, b0, song.drumGain);
        PlayKick(band, b0 + 2, song.drumGain);
        PlayKick(band, b0 + 2.5f, song.drumGain * 0.7f);
        PlaySnare(band, b0 + 1, song.drumGain * 0.7f, seed++);
        if (lastBar) {
          // A fill of four snares leads into the next section, its gain factor rising through 0.4,
          // 0.5, 0.6 and 0.7.
          for (float f : {3.0f, 3.25f, 3.5f, 3.75f}) {
            PlaySnare(band, b0 + f, song.drumGain * (0.4f + 0.1f * (f - 3) * 4), seed++);
          }
        } else {
          PlaySnare(band, b0 + 3, song.drumGain * 0.7f, seed++);
        }
      }
      // A phrase is started once, at the first of its four bars, and then written out whole.
      if (bar % 4 == 0 && bar / 4 < static_cast<int>(section.phrases.size()) && section.phrases[bar / 4] != nullptr) {
        for (const MelodyNote& note : *section.phrases[bar / 4]) {
          PlayLead(lead, b0 + note.beat, note.length, note.note, song.leadGain);
        }
      }
    }
    barStart += static_cast<float>(section.bars * BEATS_PER_BAR);
  }
  std::vector<float> out = band.samples();
  std::vector<float>& melody = lead.samples();
  AddEcho(melody, SamplesOf(song.beatSeconds * 0.75f), 0.35f, 0.3f);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] += melody[i];
  }
  // The first scaling sets how hard the soft clip is driven, whatever the raw sum of the voices;
  // the second sets the final peak, which clipping has changed.
  NormalizePeak(out, 1.1f);
  SoftClip(out);
  NormalizePeak(out, MUSIC_PEAK);
  FadeEdges(out, LOOP_EDGE_FADE, LOOP_EDGE_FADE);
  return out;
}

// Triads (root position, around middle C).
constexpr Chord A_MINOR{{57, 60, 64}}, F_MAJOR{{53, 57, 60}}, C_MAJOR{{60, 64, 67}}, G_MAJOR{{55, 59, 62}};
constexpr Chord D_MINOR{{62, 65, 69}}, E_MAJOR{{52, 56, 59}}, E_MINOR{{52, 55, 59}};
constexpr Chord D_MAJOR{{50, 54, 57}}, B_MAJOR{{59, 63, 66}};

// A four-bar phrase: three bars of `opening`, then `ending` (its beats counted from the fourth bar).
Phrase WithEnding(const Phrase& opening, const Phrase& ending) {
  Phrase phrase = opening;
  for (MelodyNote note : ending) {
    note.beat += 3 * BEATS_PER_BAR;
    phrase.push_back(note);
  }
  return phrase;
}

// Title melodies in A minor: each opening has an ending that leads on and one that comes home.
const Phrase TITLE_A_OPENING = {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 0.5f, 71}, {3.5f, 0.5f, 72},
                               {4, 1.5f, 69}, {5.5f, 0.5f, 72}, {6, 1, 77},  {7, 1, 76},        {8, 1, 74},
                               {9, 1, 72},    {10, 1, 76},      {11, 1, 79}};
// The opening must be defined above this line, as these constants are initialised in the order
// they are written.
const Phrase TITLE_A1 = WithEnding(TITLE_A_OPENING, {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 2, 74}});
const Phrase TITLE_A2 = WithEnding(TITLE_A_OPENING, {{0, 1, 74}, {1, 1, 71}, {2, 2, 69}});
const Phrase TITLE_B_OPENING = {{0, 1, 77},       {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 77}, {3, 1, 81},
                               {4, 1.5f, 81},    {5.5f, 0.5f, 79}, {6, 2, 76},     {8, 1, 77}, {9, 0.5f, 76},
                               {9.5f, 0.5f, 74}, {10, 1, 72},   {11, 1, 74}};
// Notes 68 here and 80 in the next ending are the third of E_MAJOR, the fourth chord of the
// progression these phrases play over; change chord and melody together.
const Phrase TITLE_B1 = WithEnding(TITLE_B_OPENING, {{0, 1, 76}, {1, 1, 68}, {2, 1, 71}, {3, 1, 76}});
const Phrase TITLE_B2 = WithEnding(TITLE_B_OPENING, {{0, 1.5f, 80}, {1.5f, 0.5f, 76}, {2, 2, 71}});
const Phrase TITLE_C = {{0, 2, 84},     {2, 1, 79},  {3, 1, 76},  {4, 1.5f, 83}, {5.5f, 0.5f, 81},
                        {6, 2, 79},     {8, 1, 81},  {9, 0.5f, 79}, {9.5f, 0.5f, 76}, {10, 1, 72},
                        {11, 1, 76},    {12, 3, 77}, {15, 0.5f, 76}, {15.5f, 0.5f, 74}};

// Match melodies in E minor.
const Phrase MATCH_A_OPENING = {{0, 0.5f, 76}, {0.5f, 0.5f, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 1, 83},
                               {3, 0.5f, 81}, {3.5f, 0.5f, 79}, {4, 1, 79},     {5, 0.5f, 76},   {5.5f, 0.5f, 72},
                               {6, 1.5f, 76}, {7.5f, 0.5f, 79}, {8, 1, 78},     {9, 0.5f, 74},   {9.5f, 0.5f, 78},
                               {10, 1, 81},   {11, 1, 78}};
// Note 75 is likewise the third of B_MAJOR, the fourth chord under this phrase.
const Phrase MATCH_A1 = WithEnding(MATCH_A_OPENING, {{0, 1.5f, 75}, {1.5f, 0.5f, 78}, {2, 2, 71}});
const Phrase MATCH_A2 = WithEnding(MATCH_A_OPENING, {{0, 1, 75}, {1, 1, 78}, {2, 1, 83}, {3, 1, 81}});
const Phrase MATCH_B = {{0, 1.5f, 84}, {1.5f, 0.5f, 83}, {2, 1, 79},  {3, 1, 76},  {4, 1.5f, 81},
                        {5.5f, 0.5f, 79}, {6, 1, 78},    {7, 1, 74},  {8, 1, 76},  {9, 0.5f, 79},
                        {9.5f, 0.5f, 83}, {10, 2, 88},   {12, 1, 86}, {13, 1, 83}, {14, 2, 79}};

}  // namespace

std::vector<float> MakeTitleMusic() {
  // 60 bars of 4 beats at 100 beats per minute: exactly 144 s.
  const std::vector<Chord> home = {A_MINOR, F_MAJOR, C_MAJOR, G_MAJOR};
  // Ends on E major, the dominant of A minor, which pulls back to the home chords.
  const std::vector<Chord> away = {D_MINOR, A_MINOR, F_MAJOR, E_MAJOR};
  const std::vector<Chord> lift = {C_MAJOR, G_MAJOR, A_MINOR, F_MAJOR};
  // The last section has no drums or melody, like the first, so the jump back to the start is
  // gentle.
  const Arrangement song{
      144.0f,
      0.6f,
      {
          {4, home, {}, false, true, true, false},
          {8, home, {&TITLE_A1, &TITLE_A2}, true, true, true, false},
          {8, away, {&TITLE_B1, &TITLE_B2}, true, true, true, false},
          {8, home, {&TITLE_A1, &TITLE_A2}, true, true, true, false},
          {4, home, {}, false, false, true, true},
          {8, lift, {&TITLE_C, &TITLE_C}, true, true, true, true},
          {8, home, {&TITLE_A1, &TITLE_A2}, true, true, true, false},
          {8, away, {&TITLE_B1, &TITLE_B2}, true, true, true, false},
          {4, home, {}, false, true, true, true},
      },
      0.20f, 0.30f, 0.05f, 0.45f};
  return Perform(song);
}

std::vector<float> MakeBackgroundMusic() {
  // 24 bars of 4 beats in exactly 41 s (about 140 beats per minute).
  const std::vector<Chord> drive = {E_MINOR, C_MAJOR, D_MAJOR, B_MAJOR};
  const std::vector<Chord> climb = {C_MAJOR, D_MAJOR, E_MINOR, E_MINOR};
  // The beat length is derived from the loop length: 4 + 8 + 8 + 4 bars make 96 beats, so the last
  // bar ends exactly at 41 s.
  const Arrangement song{
      41.0f,
      41.0f / 96.0f,
      {
          {4, drive, {}, true, true, false, true},
          {8, drive, {&MATCH_A1, &MATCH_A2}, true, true, true, false},
          {8, climb, {&MATCH_B, &MATCH_B}, true, true, true, true},
          {4, drive, {}, true, true, true, true},
      },
      0.17f, 0.32f, 0.045f, 0.5f};
  return Perform(song);
}

}  // namespace datagen
