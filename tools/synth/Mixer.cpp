#include "Mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Reverb.h"

namespace tavinore::synth {
namespace {

constexpr double kRumbleHz = 35;
/// Silence before an effect, into which a lossy codec can smear the first attack.
constexpr double kLeadIn = 0.004;
constexpr double kTailBelowPeakDb = -48;
constexpr double kFadeOut = 0.04;
constexpr double kSeamSearch = 0.05;
/// About the time over which the ear sums up a short sound.
constexpr double kLoudnessWindow = 0.2;
/// Leaves room for the codecs' overshoot and for effects that play together.
constexpr double kCeilingDb = -3;

double FromDecibels(double decibels) {
  return std::pow(10, decibels / 20);
}

void AddNote(Signal& signal, const Note& note, const Samples& samples) {
  const size_t first = signal.FramesIn(note.start);
  signal.Resize(std::max(signal.Frames(), first + samples.size()));
  const double angle = (note.pan + 1) * kPi / 4;
  const std::array gains{std::cos(angle), std::sin(angle)};
  for (size_t c = 0; c < signal.channels.size(); ++c) {
    for (size_t i = 0; i < samples.size(); ++i) signal.channels[c][first + i] += gains[c] * samples[i];
  }
}

void RemoveRumble(Signal& signal) {
  for (Samples& channel : signal.channels) {
    Filter filter(kRumbleHz, kFlatQ, signal.rate);
    for (double& sample : channel) sample = filter.Process(sample).high;
  }
}

double LevelAt(const Signal& signal, size_t frame) {
  return std::max(std::abs(signal.channels.front()[frame]), std::abs(signal.channels.back()[frame]));
}

double Peak(const Signal& signal) {
  double peak = 0;
  for (size_t i = 0; i < signal.Frames(); ++i) peak = std::max(peak, LevelAt(signal, i));
  return peak;
}

void Trim(Signal& signal) {
  const double silence = Peak(signal) * FromDecibels(kTailBelowPeakDb);
  size_t end = signal.Frames();
  while (end > 1 && LevelAt(signal, end - 1) < silence) --end;
  const size_t fade = signal.FramesIn(kFadeOut);
  signal.Resize(end + fade);
  for (Samples& channel : signal.channels) {
    for (size_t i = 0; i < fade; ++i) {
      channel[end + i] *= Smooth(1 - static_cast<double>(i) / static_cast<double>(fade));
    }
    channel.insert(channel.begin(), signal.FramesIn(kLeadIn), 0);
  }
}

/// Lets whatever rings past the end of the loop ring on over its beginning.
void Wrap(Signal& signal, size_t frames) {
  for (Samples& channel : signal.channels) {
    for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
  }
  signal.Resize(frames);
}

/// A lossy codec takes a file to be framed by silence and distorts a jump at either end, so the loop
/// is cut at the stillest moment shortly before its first beat.
void MoveSeam(Signal& signal) {
  constexpr size_t kReach = 4;
  size_t seam = 0;
  double stillest = HUGE_VAL;
  for (size_t i = signal.Frames() - signal.FramesIn(kSeamSearch); i + kReach < signal.Frames(); ++i) {
    double level = 0;
    for (size_t near = i - kReach; near < i + kReach; ++near) level += LevelAt(signal, near);
    if (level < stillest) {
      stillest = level;
      seam = i;
    }
  }
  for (Samples& channel : signal.channels) {
    std::ranges::rotate(channel, channel.begin() + static_cast<std::ptrdiff_t>(seam));
  }
}

/// The strength of the loudest stretch, weighted like the ear: less for the bass, more for the treble.
double Loudness(const Signal& signal) {
  Samples power(signal.Frames());
  for (const Samples& channel : signal.channels) {
    Filter bass(100, 0.5, signal.rate);
    Filter treble(1700, kFlatQ, signal.rate);
    for (size_t i = 0; i < channel.size(); ++i) {
      const Filter::Output bands = treble.Process(bass.Process(channel[i]).high);
      const double weighted = bands.low + 1.26 * bands.band + 1.58 * bands.high;
      power[i] += weighted * weighted / static_cast<double>(signal.channels.size());
    }
  }
  const size_t window = signal.FramesIn(kLoudnessWindow);
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void SetLoudness(Signal& signal, double decibels) {
  const double gain = FromDecibels(decibels) / Loudness(signal);
  const double peakDb = 20 * std::log10(gain * Peak(signal));
  if (!std::isfinite(peakDb)) throw std::runtime_error("the recipe is silent");
  if (peakDb > kCeilingDb) {
    throw std::runtime_error(
        fmt::format("it peaks {:.1f} dB too high; lower its loudness", peakDb - kCeilingDb));
  }
  for (Samples& channel : signal.channels) {
    for (double& sample : channel) sample *= gain;
  }
}

}  // namespace

Signal Mix(const Recipe& recipe) {
  // Working at the rate the file will be played at makes the recipe describe what is heard.
  Signal signal{kFileRate * recipe.playedAt, std::vector<Samples>(recipe.stereo ? 2 : 1)};
  Random random;
  for (const Recipe::Track& track : recipe.tracks) {
    for (const Note& note : track.notes)
      AddNote(signal, note, Play(track.instrument, note, signal.rate, random));
  }
  AddReverb(signal, recipe.reverb, recipe.room);
  RemoveRumble(signal);
  if (recipe.loop > 0) {
    if (recipe.loop < kLoudnessWindow) throw std::runtime_error("the loop is too short");
    Wrap(signal, signal.FramesIn(recipe.loop));
    MoveSeam(signal);
  } else {
    Trim(signal);
  }
  SetLoudness(signal, recipe.loudness);
  return signal;
}

}  // namespace tavinore::synth
