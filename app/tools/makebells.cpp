// Writes the program's default alarm sound: two struck bells, a ding and a lower dong,
// made of the partials of a church bell, each dying away at its own rate.
// Usage: makebells <output.wav>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Seconds = 2.8;

struct Partial
{
    double ratio;     // to the strike's prime tone
    double amplitude;
    double decay;     // seconds to fall to 1/e
};

// Hum, prime, minor third (tierce), fifth (quint), nominal and two upper partials.
constexpr Partial BellPartials[] = {
    {0.5, 0.35, 1.6}, {1.0, 0.5, 1.1}, {1.2, 0.3, 0.8}, {1.5, 0.2, 0.6},
    {2.0, 0.45, 0.7}, {2.5, 0.15, 0.35}, {3.0, 0.1, 0.25},
};

struct Strike
{
    double at;    // seconds from the start
    double prime; // Hz
};

constexpr Strike Strikes[] = {{0.0, 660.0}, {0.9, 523.25}};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    const int frames = int(SampleRate * Seconds);
    std::vector<double> mix(static_cast<std::size_t>(frames), 0.0);
    for (const Strike &s : Strikes) {
        for (int i = int(s.at * SampleRate); i < frames; ++i) {
            const double t = double(i) / SampleRate - s.at;
            // A few milliseconds of attack keep the strike from clicking.
            const double attack = std::min(1.0, t / 0.004);
            double v = 0.0;
            for (const Partial &p : BellPartials)
                v += p.amplitude * std::exp(-t / p.decay)
                     * std::sin(2.0 * std::numbers::pi * s.prime * p.ratio * t);
            mix[std::size_t(i)] += attack * v;
        }
    }
    // Fade the last 0.3 s to nothing, then scale to a comfortable peak.
    const int fade = int(0.3 * SampleRate);
    for (int i = frames - fade; i < frames; ++i)
        mix[std::size_t(i)] *= double(frames - i) / fade;
    double peak = 0.0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] = short(std::lround(mix[std::size_t(i)] / peak * 0.7 * 32767.0));

    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *out = sf_open(argv[1], SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "makebells: %s\n", sf_strerror(nullptr));
        return 1;
    }
    const sf_count_t written = sf_writef_short(out, samples.data(), frames);
    sf_close(out);
    return written == frames ? 0 : 1;
}
