#include "render/woodlook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "model/boardsize.h"
#include "model/catalogue.h"
#include "render/boardcanvas.h"
#include "render/boards.h"

namespace {

// ---------------------------------------------------------------------------
// The figures

struct NamedFigure
{
    const char* name;
    WoodFigure figure;
};

// Ring spacing (in), latewood contrast, rays, pores: open-grained woods
// (oak, ash, hickory) show strong rings and pores, the oaks and beech wide
// rays, the fine tropical woods little of either.
constexpr NamedFigure namedFigures[] = {
    {"purpleheart", {0.12, 0.14, 0.04, 0.10}},  {"maple", {0.08, 0.10, 0.12, 0.03}},
    {"hard maple", {0.08, 0.10, 0.12, 0.03}},   {"soft maple", {0.09, 0.12, 0.10, 0.04}},
    {"cherry", {0.09, 0.14, 0.06, 0.05}},       {"walnut", {0.12, 0.18, 0.04, 0.12}},
    {"black walnut", {0.12, 0.18, 0.04, 0.12}}, {"mahogany", {0.15, 0.10, 0.04, 0.14}},
    {"yellowheart", {0.10, 0.12, 0.03, 0.08}},  {"white oak", {0.10, 0.22, 0.35, 0.14}},
    {"red oak", {0.10, 0.26, 0.22, 0.18}},      {"bubinga", {0.12, 0.16, 0.03, 0.08}},
    {"jatoba", {0.10, 0.15, 0.03, 0.10}},       {"hickory", {0.09, 0.22, 0.06, 0.12}},
    {"ash", {0.11, 0.28, 0.04, 0.15}},          {"beech", {0.09, 0.10, 0.30, 0.04}},
    {"birch", {0.08, 0.10, 0.05, 0.03}},        {"padauk", {0.10, 0.16, 0.03, 0.12}},
    {"sapele", {0.07, 0.18, 0.03, 0.08}},       {"teak", {0.11, 0.14, 0.03, 0.10}},
    {"wenge", {0.08, 0.40, 0.05, 0.10}},        {"zebrawood", {0.07, 0.45, 0.03, 0.08}},
    {"bloodwood", {0.10, 0.10, 0.03, 0.05}},    {"canarywood", {0.12, 0.25, 0.03, 0.06}},
    {"olive", {0.07, 0.35, 0.03, 0.04}},        {"acacia", {0.10, 0.25, 0.04, 0.10}},
    {"bamboo", {0.04, 0.12, 0.00, 0.20}},
};

// A figure from a colour: pale woods show their rings more, dark ones their
// pores.
WoodFigure figureFromColour(qint32 colour)
{
    const double lightness =
        (0.299 * (colour & 0xff) + 0.587 * ((colour >> 8) & 0xff) + 0.114 * ((colour >> 16) & 0xff)) / 255;
    return {0.09 + 0.04 * (1 - lightness), 0.12 + 0.12 * lightness, 0.06, 0.05 + 0.07 * (1 - lightness)};
}

// ---------------------------------------------------------------------------
// Deterministic noise: nothing here depends on the run, the machine or the
// process, so the same design always gives the same pixels.

quint32 mixBits(quint32 h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

quint32 nameHash(const QString& name)
{
    quint32 h = 2166136261U;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 16777619U;
    }
    return h;
}

// [0, 1) from the top 24 bits.
float unitOf(quint32 h)
{
    return float(h >> 8) * (1.0F / 16777216.0F);
}

constexpr int profileSize = 1024; // one ring, latewood and earlywood
constexpr int waveSize = 4096;    // the waviness of the edge-grain lines along the board
constexpr int angleSize = 1024;   // around the pith: the rays and the rings' wobble
constexpr int poreSide = 64;      // a square tile of pore speckle

// The shapes every layer shares, each scaled by its figure.
struct Tables
{
    std::array<float, profileSize> ring {};          // mean 0, latewood at -1
    std::array<float, waveSize> wave {};             // -1 to 1, periodic
    std::array<float, angleSize> rays {};            // 0, or a ray's strength up to 1
    std::array<float, angleSize> wobble {};          // -1 to 1, smooth and periodic
    std::array<float, poreSide * poreSide> pores {}; // mostly near 0, a pore at -1

    Tables()
    {
        // The latewood: a dark band at the end of each year's growth.
        double sum = 0;
        for (int i = 0; i < profileSize; ++i) {
            const double f = (i + 0.5) / profileSize;
            const double d = (f - 0.82) / 0.13;
            ring[i] = float(-std::exp(-d * d));
            sum += ring[i];
        }
        const float mean = float(sum / profileSize);
        float low = 0;
        for (float& value : ring) {
            value -= mean;
            low = std::min(low, value);
        }
        for (float& value : ring)
            value /= -low;
        const double turn = 2 * std::numbers::pi / waveSize;
        for (int i = 0; i < waveSize; ++i)
            wave[i] = float(0.6 * std::sin(3 * turn * i + 0.4) + 0.3 * std::sin(7 * turn * i + 2.1)
                            + 0.1 * std::sin(17 * turn * i + 4.0));
        for (int i = 0; i < angleSize; ++i) {
            const quint32 h = mixBits(quint32(i) * 0x9e3779b9U + 17);
            rays[i] = unitOf(h) < 0.12F ? 0.4F + 0.6F * unitOf(mixBits(h)) : 0.0F;
            const double a = 2 * std::numbers::pi * i / angleSize;
            wobble[i] = float(0.5 * std::sin(2 * a + 1.3) + 0.3 * std::sin(5 * a + 0.2) + 0.2 * std::sin(11 * a + 2.7));
        }
        for (int i = 0; i < poreSide * poreSide; ++i) {
            const quint32 h = mixBits(quint32(i) * 0x85ebca6bU + 5);
            pores[i] = unitOf(h) < 0.08F ? -1.0F : 0.3F * (unitOf(mixBits(h)) - 0.5F);
        }
    }
};

const Tables& tables()
{
    static const Tables shared;
    return shared;
}

// A layer's grain: its figure, seeded by its position and species.
struct LayerGrain
{
    float spacing = 0.1F; // inches per ring, never under a few pixels
    float contrast = 0;   // in the units of the shading, 128 to the colour's whole value
    float rays = 0;
    float pores = 0;
    float pithX = 0; // the pith from the middle of the layer's end, in inches
    float pithY = 0;
    float wobble = 0;    // rings
    float rayTurn = 0;   // where the rays stand around the pith
    float waveStart = 0; // where the layer starts along the shared wave of the edge grain
    int poreX = 0;
    int poreY = 0;
    double middle = 0; // the middle of the layer across the strip, inches

    bool operator==(const LayerGrain&) const = default;
};

// The shading: the colour before the grain (the oil's tone or none), and how
// much stronger the oil shows the grain.
struct Shade
{
    std::array<quint8, 256> red {};
    std::array<quint8, 256> green {};
    std::array<quint8, 256> blue {};
    float gain = 1;
};

Shade shadeOf(BoardLook look)
{
    Shade shade;
    // Oil deepens the wood and warms it: less blue, somewhat less green.
    const bool oiled = look == BoardLook::OiledWood;
    const double r = oiled ? 0.88 : 1;
    const double g = oiled ? 0.76 : 1;
    const double b = oiled ? 0.60 : 1;
    for (int i = 0; i < 256; ++i) {
        shade.red[i] = quint8(std::lround(i * r));
        shade.green[i] = quint8(std::lround(i * g));
        shade.blue[i] = quint8(std::lround(i * b));
    }
    shade.gain = oiled ? 1.25F : 1.0F;
    return shade;
}

// What decides a strip's texture: the layers' places, species and colours,
// the strip, the fineness and the finish.
struct TextureKey
{
    std::vector<double> bounds;
    std::vector<std::pair<int, qint32>> layers;
    std::vector<QString> species;
    double thickness = 0;
    double ppi = 0;
    double ratio = 0;
    float gain = 0;

    bool operator==(const TextureKey&) const = default;
};

TextureKey textureKey(const Evaluation& run, double ppi, double ratio, const Shade& shade)
{
    TextureKey key {run.endGrain.bounds, {}, {}, run.thickness, ppi, ratio, shade.gain};
    key.layers.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        key.layers.emplace_back(layer.species, layer.colour);
    key.species.reserve(run.species.size());
    for (const auto& each : run.species)
        key.species.push_back(each.name);
    return key;
}

constexpr float minRingPixels = 3.5F; // finer rings would show as noise, not grain

// The layers' grains; a layer whose place, species and colour are those it
// had in `before` (the key and grains of another board at the same
// fineness, finish and thickness) takes its grain over.
std::vector<LayerGrain> layerGrains(const Evaluation& run, double pixelsPerInch, const Shade& shade,
                                    const TextureKey& key,
                                    const std::pair<TextureKey, std::shared_ptr<const std::vector<LayerGrain>>>* before)
{
    std::vector<LayerGrain> grains;
    grains.reserve(run.layers.size());
    std::map<int, WoodFigure> figures; // one look-up per species, not per layer
    const std::vector<double>& bounds = run.endGrain.bounds;
    const double across = std::max(run.thickness, 0.0);
    const bool comparable = before && before->first.thickness == key.thickness && before->first.ppi == key.ppi
                            && before->first.gain == key.gain;
    for (std::size_t i = 0; i < run.layers.size(); ++i) {
        const LayerValues& layer = run.layers[i];
        const QString name = layer.species >= 0 && std::size_t(layer.species) < run.species.size()
                                 ? run.species[std::size_t(layer.species)].name
                                 : QString();
        if (comparable && i + 1 < bounds.size()) {
            const TextureKey& was = before->first;
            const std::pair<int, qint32>& wasLayer = i < was.layers.size() ? was.layers[i] : std::pair {-1, 0};
            if (i + 1 < was.bounds.size() && was.bounds[i] == bounds[i] && was.bounds[i + 1] == bounds[i + 1]
                && wasLayer.second == layer.colour && wasLayer.first >= 0
                && std::size_t(wasLayer.first) < was.species.size() && was.species[std::size_t(wasLayer.first)] == name
                && i < before->second->size()) {
                grains.push_back((*before->second)[i]);
                continue;
            }
        }
        const auto [at, added] = figures.try_emplace(layer.species);
        if (added)
            at->second = woodFigure(name, layer.colour);
        const WoodFigure& figure = at->second;
        quint32 h = mixBits(nameHash(name) ^ mixBits(quint32(i) * 0x9e3779b9U + 0x632be5abU));
        auto next = [&h] {
            h = mixBits(h + 0x9e3779b9U);
            return unitOf(h);
        };
        LayerGrain grain;
        // Each tree grew at its own pace: the spacing varies by a third.
        const double spacing = figure.ringSpacing * (0.8 + 0.5 * next());
        grain.spacing = float(std::max(spacing, minRingPixels / std::max(pixelsPerInch, 1e-9)));
        // Rings read as grain only well above the figure's own contrast on a
        // screen's few pixels to the ring.
        grain.contrast = float(200 * figure.contrast * shade.gain);
        grain.rays = float(128 * figure.rays * shade.gain);
        grain.pores = float(128 * figure.pores * shade.gain);
        // The pith lies outside the piece, well away in any direction: flat
        // and quarter sawn pieces and all between them.
        const double width = i + 1 < bounds.size() ? bounds[i + 1] - bounds[i] : layer.width;
        const double reach = std::max({width, across, 0.5}) * (0.8 + 2.5 * next());
        const double angle = 2 * std::numbers::pi * next();
        grain.pithX = float(reach * std::cos(angle));
        grain.pithY = float(reach * std::sin(angle));
        grain.wobble = 0.3F + 0.5F * next();
        grain.rayTurn = next() * angleSize;
        grain.waveStart = next() * waveSize;
        grain.poreX = int(next() * poreSide);
        grain.poreY = int(next() * poreSide);
        grain.middle = i + 1 < bounds.size() ? (bounds[i] + bounds[i + 1]) / 2 : 0;
        grains.push_back(grain);
    }
    return grains;
}

// The layers' grains of the two boards last drawn: the window draws the
// same board again and again.
std::shared_ptr<const std::vector<LayerGrain>> keptGrains(const Evaluation& run, double ppi, const Shade& shade)
{
    static std::mutex lock;
    static std::vector<std::pair<TextureKey, std::shared_ptr<const std::vector<LayerGrain>>>> kept;
    TextureKey key = textureKey(run, ppi, 0, shade);
    const std::lock_guard guard(lock);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].first == key) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front().second;
        }
    }
    auto made = std::make_shared<const std::vector<LayerGrain>>(
        layerGrains(run, ppi, shade, key, kept.empty() ? nullptr : &kept.front()));
    kept.insert(kept.begin(), {std::move(key), made});
    if (kept.size() > 2)
        kept.pop_back();
    return made;
}

int toShadeValue(float t)
{
    return std::clamp(int(t + (t < 0 ? -0.5F : 0.5F)), -127, 127);
}

// The place in the ring without std::floor, which is a library call on the
// plain x86-64 instruction set; rings never lie below -16.
float ringAt(float rings)
{
    const float f = rings - float(int(rings + 16.0F) - 16);
    return tables().ring[std::size_t(std::clamp(int(f * profileSize), 0, profileSize - 1))];
}

float poreAt(const LayerGrain& grain, int x, int y)
{
    return tables()
        .pores[std::size_t(((y + grain.poreY) & (poreSide - 1)) * poreSide + ((x + grain.poreX) & (poreSide - 1)))];
}

// The end grain of a layer at (x, v) inches from the middle of its end: the
// rings around the pith, wobbling a little, and the rays from it. (px, py)
// pick the pore speckle, in the strip's own pixels.
[[gnu::always_inline]] inline int endTexel(const LayerGrain& grain, float x, float v, int px, int py)
{
    const Tables& shared = tables();
    const float dx = x - grain.pithX;
    const float dy = v - grain.pithY;
    const float r = std::sqrt(dx * dx + dy * dy);
    // The direction from the pith without trigonometry: 0 to 4 around.
    const float ax = std::abs(dx);
    const float ay = std::abs(dy);
    const float sum = ax + ay;
    float around = sum > 0 ? ay / sum : 0;
    if (dx < 0)
        around = 2 - around;
    if (dy < 0)
        around = 4 - around;
    const auto a = std::size_t(int(around * (angleSize / 4.0F) + grain.rayTurn) & (angleSize - 1));
    // Good and poor years: the rings' widths vary from the pith outwards.
    const float years = r / grain.spacing;
    const float rings =
        years + grain.wobble * shared.wobble[a] + 0.6F * shared.wobble[std::size_t(int(years * 23) & (angleSize - 1))];
    const float t = grain.contrast * ringAt(rings) + grain.rays * shared.rays[a] + grain.pores * poreAt(grain, px, py);
    return toShadeValue(t);
}

// Row of the layer whose bounds hold p (from 0), clamped to the layers.
int layerAtPosition(const std::vector<double>& bounds, double p)
{
    if (bounds.size() < 2)
        return -1;
    const auto at = std::upper_bound(bounds.begin(), bounds.end(), p);
    const auto i = std::distance(bounds.begin(), at) - 1;
    return int(std::clamp<qsizetype>(i, 0, qsizetype(bounds.size()) - 2));
}

inline QRgb shaded(QRgb c, int t, const Shade& shade)
{
    const int f = 256 + t;
    const int r = std::min(255, (shade.red[qRed(c)] * f) >> 8);
    const int g = std::min(255, (shade.green[qGreen(c)] * f) >> 8);
    const int b = std::min(255, (shade.blue[qBlue(c)] * f) >> 8);
    return qRgb(r, g, b);
}

// The colour of the flat picture that a run of wood pixels shows: the
// first that is neither the face colour nor the black of an outline or the
// leftover box; 0 (no colour of a canvas) when there is none.
QRgb woodColourOf(const QRgb* line, int from, int to)
{
    constexpr QRgb face = BoardCanvas::faceColour;
    const QRgb black = BoardCanvas::toRgb(0);
    for (int x = from; x < to; ++x) {
        if (line[x] != face && line[x] != black)
            return line[x];
    }
    return 0;
}

// The colours of the look, made once per drawing for each colour met:
// every shade of the grain (index t + 128), or of one ring of a contrast
// (index the place in the ring, 0 to 255). Layers of one species share
// them, and each layer keeps its last.
class ShadeTables
{
public:
    using Shades = std::array<QRgb, 256>;

    ShadeTables(const Shade& shade, std::size_t layers) : m_shade(shade), m_last(layers) {}

    const Shades& grain(std::size_t layer, QRgb colour) { return tableOf(layer, colour, nullptr); }
    const Shades& ring(std::size_t layer, QRgb colour, const LayerGrain& grain)
    {
        return tableOf(layer, colour, &grain);
    }

private:
    const Shades& tableOf(std::size_t layer, QRgb colour, const LayerGrain* grain)
    {
        Last& last = m_last[layer];
        if (last.shades && last.colour == colour)
            return *last.shades;
        // A grain table has no contrast of its own: -1 keys it apart.
        const float contrast = grain ? grain->contrast : -1.0F;
        const auto [at, added] = m_tables.try_emplace({colour, contrast});
        Shades& shades = at->second;
        if (added) {
            if (grain) {
                const auto& profile = tables().ring;
                for (int k = 0; k < 256; ++k)
                    shades[std::size_t(k)] =
                        shaded(colour, toShadeValue(contrast * profile[std::size_t(k * (profileSize / 256))]), m_shade);
            } else {
                for (int t = -128; t < 128; ++t)
                    shades[std::size_t(t + 128)] = shaded(colour, t, m_shade);
            }
        }
        last = {colour, &shades};
        return shades;
    }

    struct Last
    {
        QRgb colour = 0;
        const Shades* shades = nullptr;
    };

    const Shade& m_shade;
    std::map<std::pair<QRgb, float>, Shades> m_tables;
    std::vector<Last> m_last;
};

// ---------------------------------------------------------------------------
// The three pictures

// Where `out` shows the colour, the pixel of `in`; elsewhere it stays.
void takeWhereColour(QRgb* out, const QRgb* in, int count, QRgb colour)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i key = _mm_set1_epi32(int(colour));
    for (; x + 4 <= count; x += 4) {
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i wood = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i mask = _mm_cmpeq_epi32(was, key);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_and_si128(mask, wood), _mm_andnot_si128(mask, was)));
    }
#endif
    for (; x < count; ++x)
        out[x] = out[x] == colour ? in[x] : out[x];
}

// Copies `count` pixels in a loop of its own: the copies of a row are short
// and many, and a call for each costs more than the copying.
void copyBytes(uchar* to, const uchar* from, std::size_t count)
{
    std::size_t x = 0;
#ifdef __SSE2__
    for (; x + 16 <= count; x += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
#endif
    for (; x < count; ++x)
        to[x] = from[x];
}

void copyPixels(QRgb* to, const QRgb* from, int count)
{
    copyBytes(reinterpret_cast<uchar*>(to), reinterpret_cast<const uchar*>(from), std::size_t(count) * sizeof(QRgb));
}

// The places from `from` to `to` where the row shows neither colour.
void notEither(const QRgb* row, int from, int to, QRgb colour, QRgb other, std::vector<int>& places)
{
    places.clear();
    int x = from;
#ifdef __SSE2__
    const __m128i key = _mm_set1_epi32(int(colour));
    const __m128i otherKey = _mm_set1_epi32(int(other));
    for (; x + 4 <= to; x += 4) {
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i either = _mm_or_si128(_mm_cmpeq_epi32(was, key), _mm_cmpeq_epi32(was, otherKey));
        if (_mm_movemask_epi8(either) == 0xffff)
            continue;
        for (int i = x; i < x + 4; ++i) {
            if (row[i] != colour && row[i] != other)
                places.push_back(i);
        }
    }
#endif
    for (; x < to; ++x) {
        if (row[x] != colour && row[x] != other)
            places.push_back(x);
    }
}

// The wave of the edge grain in 256ths of a ring at each pixel column of
// the picture, from its left edge.
int waveAt(int column, double ppi)
{
    constexpr double wavePerInch = waveSize / 45.0;
    const double along = (column + 0.5) / ppi;
    return int(std::lround(256 * 2.0 * tables().wave[std::size_t(int(along * wavePerInch) & (waveSize - 1))]));
}

// How many kinds of each texture are kept for the paints that follow.
constexpr std::size_t keptTextures = 2;

// The farthest start along the shared wave a layer may take, in pixels.
constexpr int waveStarts = 512;
// A row's place in the ring, in steps of this many 256ths: finer steps
// would not show, and coarser ones let rows of a colour share a pattern.
constexpr int phaseStep = 8;
constexpr int phaseLevels = 256 / phaseStep;
constexpr qint64 keptEdgeRowBytes = 16LL << 20;

// The edge grain's rows of each colour and contrast at each step of the
// ring, over the whole picture and the farthest start: a layer's row is a
// stretch of one, from its start along the wave. Kept from one paint to
// the next, and made when first asked for.
struct EdgeRows
{
    using Kind = std::array<std::vector<QRgb>, phaseLevels>;

    double ppi = 0;
    float gain = 0;
    int length = 0;
    std::mutex use;
    std::map<std::pair<QRgb, float>, Kind> kinds;
    qint64 bytes = 0;
    std::vector<int> wave;

    // Called first in each drawing: many designs of many colours at one
    // scale start again.
    void begin()
    {
        if (bytes >= keptEdgeRowBytes) {
            kinds.clear();
            bytes = 0;
        }
        if (wave.empty()) {
            wave.resize(std::size_t(length));
            for (int j = 0; j < length; ++j)
                wave[std::size_t(j)] = waveAt(j, ppi);
        }
    }

    // The rows of a colour and contrast, or null when no more may be kept.
    Kind* kind(QRgb colour, float contrast)
    {
        const auto at = kinds.find({colour, contrast});
        if (at != kinds.end())
            return &at->second;
        const qint64 more = qint64(phaseLevels) * length * qint64(sizeof(QRgb));
        if (bytes + more > keptEdgeRowBytes)
            return nullptr;
        bytes += more;
        return &kinds[{colour, contrast}];
    }

    const QRgb* row(Kind& kind, int level, const std::array<QRgb, 256>& ring)
    {
        std::vector<QRgb>& pixels = kind[std::size_t(level)];
        if (pixels.empty()) {
            pixels.resize(std::size_t(length));
            for (int j = 0; j < length; ++j)
                pixels[std::size_t(j)] = ring[std::size_t((level * phaseStep + wave[std::size_t(j)]) & 255)];
        }
        return pixels.data();
    }
};

std::shared_ptr<EdgeRows> keptEdgeRows(double ppi, float gain, int length)
{
    // Two kept, as the strip textures are: bare and oiled, or the window's
    // ratio and the export's.
    static std::mutex lock;
    static std::vector<std::shared_ptr<EdgeRows>> kept;
    const std::lock_guard guard(lock);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]->ppi == ppi && kept[i]->gain == gain && kept[i]->length == length) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front();
        }
    }
    auto made = std::make_shared<EdgeRows>();
    made->ppi = ppi;
    made->gain = gain;
    made->length = length;
    kept.insert(kept.begin(), made);
    if (kept.size() > keptTextures)
        kept.pop_back();
    return made;
}

// Long lines along the layers, each layer's waving as one board's grain
// does: the same gentle wave along the board, started at a place of the
// layer's own.
void shadeEdgeGrain(const Evaluation& run, QImage& image, QPoint origin, double ratio, const Shade& shade)
{
    const std::vector<double>& bounds = run.endGrain.bounds;
    const double ppi = run.scale * ratio / twipsPerPixel;
    if (!(ppi > 0) || bounds.size() < 2)
        return;
    const std::shared_ptr<const std::vector<LayerGrain>> keptLayers = keptGrains(run, ppi, shade);
    const std::vector<LayerGrain>& grains = *keptLayers;
    const Tables& shared = tables();
    const int width = image.width();
    ShadeTables colours(shade, grains.size());
    // The rows are kept over the whole picture; a region beyond it, or a
    // colour beyond what may be kept, is shaded pixel by pixel.
    const int length = boardPicturePixels(run, BoardView::EdgeGrain, ratio).width() + waveStarts;
    std::shared_ptr<EdgeRows> kept;
    std::unique_lock<std::mutex> inUse;
    if (origin.x() >= 0 && origin.x() + width <= length - waveStarts) {
        kept = keptEdgeRows(ppi, shade.gain, length);
        inUse = std::unique_lock(kept->use);
        kept->begin();
    }
    // Each layer's kept rows, found once a drawing.
    struct LayerRows
    {
        QRgb colour = 0;
        EdgeRows::Kind* kind = nullptr;
    };
    std::vector<LayerRows> layerRows(grains.size());
    // The wave at each pixel of the region and the farthest start, for the
    // rows not kept.
    std::vector<int> wave;
    std::vector<QRgb> ownRow;
    int i = -1;
    const int lastLayer = int(bounds.size()) - 2;
    // A row of the flat picture is its two edge pixels and one colour
    // between them: the inside is shaded whole, each edge if it is wood.
    const int farEdge = BoardCanvas::toPixel(run.measurements.length * run.scale, ratio);
    const int from = std::max(1, origin.x()) - origin.x();
    const int to = std::min(farEdge, origin.x() + width) - origin.x(); // past the inside
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const QRgb colour = woodColourOf(line, 0, width);
        if (!colour)
            continue;
        const double y = (origin.y() + row + 0.5) / ppi;
        // The rows go down the layers: most are in the layer of the row before.
        if (!(i >= 0 && (i == 0 || bounds[std::size_t(i)] <= y) && (i == lastLayer || y < bounds[std::size_t(i) + 1])))
            i = layerAtPosition(bounds, y);
        const LayerGrain& grain = grains[std::size_t(i)];
        // The lines' spacing varies across the layer as the years' growth did.
        const double years = (y - bounds[std::size_t(i)]) / grain.spacing;
        const double rings = years + 0.6 * shared.wobble[std::size_t(int(years * 23) & (angleSize - 1))];
        // Rounded without a library call; rings never lie below -16.
        const int phase =
            (int(rings * (256.0 / phaseStep) + (16 * 256 / phaseStep + 0.5)) - 16 * 256 / phaseStep) * phaseStep;
        const int start = int(grain.waveStart) % waveStarts;
        LayerRows& rows = layerRows[std::size_t(i)];
        if (kept && rows.colour != colour) {
            rows.colour = colour;
            rows.kind = kept->kind(colour, grain.contrast);
        }
        const QRgb* in = nullptr;
        if (kept && rows.kind) {
            // The ring's shades only to make a row not kept yet.
            const int level = (phase / phaseStep) & (phaseLevels - 1);
            const std::vector<QRgb>& made = (*rows.kind)[std::size_t(level)];
            in =
                (made.empty() ? kept->row(*rows.kind, level, colours.ring(std::size_t(i), colour, grain)) : made.data())
                + origin.x() + start;
        } else {
            const auto& ring = colours.ring(std::size_t(i), colour, grain);
            if (wave.empty()) {
                wave.resize(std::size_t(width + waveStarts));
                for (int j = 0; j < width + waveStarts; ++j)
                    wave[std::size_t(j)] = waveAt(origin.x() + j, ppi);
            }
            // This row alone, over the region.
            const int* shift = wave.data() + start;
            ownRow.resize(std::size_t(width));
            for (int x = 0; x < width; ++x)
                ownRow[std::size_t(x)] = ring[std::size_t((phase + shift[x]) & 255)];
            in = ownRow.data();
        }
        if (from < to && line[from] == colour && line[to - 1] == colour) {
            std::memcpy(line + from, in + from, std::size_t(to - from) * sizeof(QRgb));
            for (const int edge : {from - 1, to}) {
                if (edge >= 0 && edge < width && line[edge] == colour)
                    line[edge] = in[edge];
            }
            continue;
        }
        takeWhereColour(line, in, width, colour);
    }
}

// The end grain of the unturned, unslid strip, in pixels of the picture:
// row q covers q to q + 1 pixels across the strip, column c from its near
// edge. Rows are worked out when first asked for, and only over the columns
// asked for, so the cost follows the region.
class StripTexture
{
public:
    StripTexture(const Evaluation& run, std::vector<LayerGrain> grains, double ppi, int firstColumn, int columns,
                 const StripTexture* like = nullptr)
        : m_grains(std::move(grains)), m_bounds(run.endGrain.bounds), m_ppi(ppi), m_middleX(run.thickness / 2),
          m_firstColumn(firstColumn), m_columns(columns),
          m_rows(std::max(1, int(std::ceil(run.endGrain.width * ppi)) + 1))
    {
        m_chunks.resize(std::size_t((m_rows + chunkRows - 1) / chunkRows));
        // The layers of the rows are those of a board of the same places.
        if (like && like->m_bounds == m_bounds && like->m_ppi == m_ppi && like->m_rows == m_rows) {
            m_layers = like->m_layers;
            return;
        }
        m_layers.resize(std::size_t(m_rows));
        // The rows go across the layers in order: a search only where a row
        // leaves its layer.
        const int lastLayer = int(m_bounds.size()) - 2;
        int i = -1;
        for (int q = 0; q < m_rows; ++q) {
            const double p = (q + 0.5) / m_ppi;
            if (!(i >= 0 && (i == 0 || m_bounds[std::size_t(i)] <= p)
                  && (i == lastLayer || p < m_bounds[std::size_t(i) + 1])))
                i = layerAtPosition(m_bounds, p);
            m_layers[std::size_t(q)] = i;
        }
    }

    int rows() const { return m_rows; }
    int layerOf(int q) { return m_layers[std::size_t(q)]; }

    // Takes the rows already worked out in `donor` whose layer's grain is
    // the same here, as they are first asked for (a chunk of rows at a
    // time, under the donor's lock): a change to one layer leaves the
    // others' wood as it was, and a region costs what it shows. A chunk
    // whose every row is the same here is shared, not copied. `keep` keeps
    // the donor alive.
    void takeRowsFrom(const StripTexture& donor, std::mutex& use, std::shared_ptr<const void> keep)
    {
        if (donor.m_ppi != m_ppi || donor.m_middleX != m_middleX || donor.m_firstColumn != m_firstColumn
            || donor.m_columns != m_columns)
            return;
        m_donor = &donor;
        m_donorUse = &use;
        m_donorKept = std::move(keep);
        m_chunksTaken.assign(std::size_t((std::min(m_rows, donor.m_rows) + chunkRows - 1) / chunkRows), false);
    }
    // No more rows are taken from the donor.
    void dropDonor()
    {
        m_donor = nullptr;
        m_donorUse = nullptr;
        m_donorKept.reset();
    }
    std::size_t layerCount() const { return m_grains.size(); }

    // Row q shaded in the colour when it is kept so, or null.
    const QRgb* keptShadedRow(int q, QRgb colour)
    {
        takeChunkOf(q);
        const Chunk* chunk = m_chunks[std::size_t(q / chunkRows)].get();
        const int r = q % chunkRows;
        if (!chunk || chunk->shadedColours[std::size_t(r)] != colour)
            return nullptr;
        return chunk->shaded.data() + std::size_t(r) * std::size_t(m_columns);
    }

    // Row q shaded from the layer's colour, kept for the paints that follow;
    // null when the row is kept in another colour.
    const QRgb* shadedRow(int q, QRgb colour, const std::array<QRgb, 256>& shades)
    {
        takeChunkOf(q);
        const int r = q % chunkRows;
        const auto columns = std::size_t(m_columns);
        const Chunk* was = m_chunks[std::size_t(q / chunkRows)].get();
        if (was && was->shadedColours[std::size_t(r)])
            return was->shadedColours[std::size_t(r)] == colour ? was->shaded.data() + std::size_t(r) * columns
                                                                : nullptr;
        const qint8* t = row(q);
        Chunk& chunk = ownChunk(q);
        if (chunk.shaded.empty())
            chunk.shaded.resize(std::size_t(chunkRows) * columns);
        chunk.shadedColours[std::size_t(r)] = colour;
        QRgb* out = chunk.shaded.data() + std::size_t(r) * columns;
        for (std::size_t c = 0; c < columns; ++c)
            out[c] = shades[std::size_t(t[c] + 128)];
        return out;
    }

    // The shading of row q from column m_firstColumn on.
    const qint8* row(int q)
    {
        takeChunkOf(q);
        const int r = q % chunkRows;
        const auto columns = std::size_t(m_columns);
        const Chunk* was = m_chunks[std::size_t(q / chunkRows)].get();
        if (was && was->made[std::size_t(r)])
            return was->texels.data() + std::size_t(r) * columns;
        Chunk& chunk = ownChunk(q);
        chunk.made[std::size_t(r)] = true;
        qint8* out = chunk.texels.data() + std::size_t(r) * columns;
        const double p = (q + 0.5) / m_ppi;
        const LayerGrain& grain = m_grains[std::size_t(m_layers[std::size_t(q)])];
        const auto v = float(p - grain.middle);
        if (m_columnX.empty()) {
            m_columnX.resize(columns);
            for (int c = 0; c < m_columns; ++c)
                m_columnX[std::size_t(c)] = float((m_firstColumn + c + 0.5) / m_ppi - m_middleX);
        }
        for (int c = 0; c < m_columns; ++c)
            out[c] = qint8(endTexel(grain, m_columnX[std::size_t(c)], v, m_firstColumn + c, q));
        return out;
    }

private:
    static constexpr int chunkRows = 64;

    // The rows of a chunk: the texels of those made, and the shades of
    // those kept shaded, in the colour they are of (0 for none). Shared
    // between textures while neither changes it.
    struct Chunk
    {
        std::vector<qint8> texels;
        std::vector<QRgb> shaded;
        std::array<bool, chunkRows> made {};
        std::array<QRgb, chunkRows> shadedColours {};
    };

    // The chunk of row q, this texture's own to change: made, or copied
    // when another texture shares it.
    Chunk& ownChunk(int q)
    {
        std::shared_ptr<Chunk>& chunk = m_chunks[std::size_t(q / chunkRows)];
        if (!chunk) {
            chunk = std::make_shared<Chunk>();
            chunk->texels.resize(std::size_t(chunkRows) * std::size_t(m_columns));
        } else if (chunk.use_count() > 1) {
            chunk = std::make_shared<Chunk>(*chunk);
        }
        return *chunk;
    }

    void takeChunkOf(int q)
    {
        if (!m_donor)
            return;
        const auto index = std::size_t(q / chunkRows);
        if (index >= m_chunksTaken.size() || m_chunksTaken[index])
            return;
        m_chunksTaken[index] = true;
        const StripTexture& other = *m_donor;
        const std::lock_guard donorInUse(*m_donorUse);
        const std::shared_ptr<Chunk>& theirs = other.m_chunks[index];
        if (!theirs)
            return;
        const int from = int(index) * chunkRows;
        const int to = std::min({from + chunkRows, m_rows, other.m_rows});
        // Which of their rows are ours: one comparison of grains for each
        // run of rows in one layer.
        std::array<bool, chunkRows> same {};
        bool all = to - from == chunkRows;
        int ourLayer = -1;
        int theirLayer = -1;
        bool sameGrain = false;
        for (int q2 = from; q2 < to; ++q2) {
            if (m_layers[std::size_t(q2)] != ourLayer || other.m_layers[std::size_t(q2)] != theirLayer) {
                ourLayer = m_layers[std::size_t(q2)];
                theirLayer = other.m_layers[std::size_t(q2)];
                sameGrain = other.m_grains[std::size_t(theirLayer)] == m_grains[std::size_t(ourLayer)];
            }
            same[std::size_t(q2 - from)] = sameGrain;
            all = all && sameGrain;
        }
        std::shared_ptr<Chunk>& ours = m_chunks[index];
        if (all && !ours) {
            ours = theirs;
            return;
        }
        const auto columns = std::size_t(m_columns);
        Chunk* own = nullptr;
        for (int r = 0; r < to - from; ++r) {
            const auto i = std::size_t(r);
            if (!same[i] || !theirs->made[i] || (ours && ours->made[i]))
                continue;
            if (!own)
                own = &ownChunk(from);
            own->made[i] = true;
            copyBytes(reinterpret_cast<uchar*>(own->texels.data() + i * columns),
                      reinterpret_cast<const uchar*>(theirs->texels.data() + i * columns), columns);
            // Its shades too: they are kept with the colour they are of.
            if (!theirs->shadedColours[i] || own->shadedColours[i])
                continue;
            if (own->shaded.empty())
                own->shaded.resize(std::size_t(chunkRows) * columns);
            own->shadedColours[i] = theirs->shadedColours[i];
            copyPixels(own->shaded.data() + i * columns, theirs->shaded.data() + i * columns, int(columns));
        }
    }

    std::vector<LayerGrain> m_grains;
    std::vector<double> m_bounds;
    double m_ppi;
    double m_middleX;
    int m_firstColumn;
    int m_columns;
    int m_rows;
    std::vector<int> m_layers;
    std::vector<float> m_columnX; // each column's place across the strip, from its middle
    std::vector<std::shared_ptr<Chunk>> m_chunks;
    const StripTexture* m_donor = nullptr;
    std::mutex* m_donorUse = nullptr;
    std::shared_ptr<const void> m_donorKept;
    std::vector<bool> m_chunksTaken;
};

// A strip's texture kept for the paints that follow: the window paints
// the same board again and again as it scrolls, and most runs leave the
// wood as it was. Each texture serves one drawing at a time.
struct KeptTexture
{
    KeptTexture(TextureKey key, StripTexture strip) : key(std::move(key)), texture(std::move(strip)) {}

    TextureKey key;
    std::mutex use;
    StripTexture texture;
};

// The textures kept: the two boards last drawn (the design and its undo,
// the window's ratio and the export's), of at most this many bytes each.
constexpr qint64 keptTextureBytes = 32LL << 20;

std::shared_ptr<KeptTexture> keptTexture(const Evaluation& run, double ppi, double ratio, const Shade& shade,
                                         int columns)
{
    static std::mutex lock;
    static std::vector<std::shared_ptr<KeptTexture>> kept;
    TextureKey key = textureKey(run, ppi, ratio, shade);
    const std::lock_guard guard(lock);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]->key == key) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front();
        }
    }
    // The rows' layers are read from the last board (they never change).
    auto made =
        std::make_shared<KeptTexture>(std::move(key), StripTexture(run, *keptGrains(run, ppi, shade), ppi, 0, columns,
                                                                   kept.empty() ? nullptr : &kept.front()->texture));
    if (!kept.empty()) {
        // The donor gives up its own donor, so that no chain of boards
        // stays alive.
        const std::shared_ptr<KeptTexture>& donor = kept.front();
        {
            const std::lock_guard donorInUse(donor->use);
            donor->texture.dropDonor();
        }
        made->texture.takeRowsFrom(donor->texture, donor->use, donor);
    }
    kept.insert(kept.begin(), made);
    if (kept.size() > keptTextures)
        kept.pop_back();
    return made;
}

// The end grain, shaded a row at a time as the flat picture is drawn, so
// that each row of the image is written once: each strip's wood as its
// turn and slide place it, where the flat row has the wood's colour
// (outlines and the leftover box stay).
class EndGrainShading : public FlatRowTaker
{
public:
    EndGrainShading(const Evaluation& run, double ratio, const Shade& shade)
        : m_run(run), m_ratio(ratio), m_shade(shade)
    {}

    void begin(QPoint origin, QSize size) override;
    void takeRow(int row, const QRgb* flat, bool same, QRgb* out) override;

private:
    // Pixel columns of one strip side by side, and the place across the
    // strip of the first.
    struct Span
    {
        int start = 0;
        int length = 0;
        qint64 strip = 0;
        int column = 0;
    };

    const QRgb* shadedFor(std::size_t group, int q, QRgb colour);
    void shadeInto(QRgb* into, int q, QRgb colour);
    void shadeSpan(QRgb* out, std::size_t s, int row);
    void takeRepeated(int row, const QRgb* flat, QRgb* out);

    const Evaluation& m_run;
    double m_ratio;
    Shade m_shade;
    bool m_ready = false;
    int m_width = 0;
    int m_lowest = 0;
    std::size_t m_columns = 0;
    std::vector<Span> m_spans;
    std::shared_ptr<KeptTexture> m_kept;
    std::optional<StripTexture> m_own;
    std::unique_lock<std::mutex> m_inUse;
    StripTexture* m_texture = nullptr;
    std::optional<ShadeTables> m_colours;
    bool m_keepShaded = false;
    // A strip's turn and slide decide which row of the strip each picture
    // row shows: one map per turn and slide in view.
    std::vector<std::vector<int>> m_groupRows;
    std::vector<std::size_t> m_spanGroup;
    std::vector<QRgb> m_shadedPixels;
    std::vector<QRgb> m_groupColour;
    std::vector<const QRgb*> m_groupShaded;
    QRgb* m_scratch = nullptr;
    // The spans from m_repeatFrom to m_repeatTo repeat two by two.
    std::size_t m_repeatFrom = 1;
    std::size_t m_repeatTo = 1;
    int m_repeatStart = 0;
    int m_repeatLength = 0;
    // What the flat row shows, worked out again only when it changes: each
    // span's wood colour, and where the repeated spans show neither of theirs.
    bool m_flatKnown = false;
    std::vector<QRgb> m_spanColours;
    // The other spans' places where the flat row is not their wood.
    std::vector<int> m_spanNotWood;
    std::vector<std::size_t> m_notWoodFrom;
    std::vector<std::size_t> m_notWoodTo;
    QRgb m_firstColour = 0;
    QRgb m_secondColour = 0;
    std::vector<int> m_notWood;
};

void EndGrainShading::begin(QPoint origin, QSize size)
{
    const Evaluation& run = m_run;
    const double ratio = m_ratio;
    const EndGrainBoard& board = run.endGrain;
    const double ppi = run.scale * ratio / twipsPerPixel;
    const double columnTwips = run.thickness * run.scale;
    m_width = size.width();
    if (!(ppi > 0) || !(columnTwips > 0) || !std::isfinite(columnTwips) || !(board.strips >= 1)
        || board.bounds.size() < 2)
        return;
    const auto count = qint64(std::min(std::floor(board.strips), 9007199254740992.0));
    auto nearEdge = [&](qint64 k) { return BoardCanvas::toPixel(double(k - 1) * columnTwips, ratio); };
    const int farEdge = BoardCanvas::toPixel(double(count) * columnTwips, ratio);

    // Each pixel column's strip and its place across it, as runs.
    std::vector<Span>& spans = m_spans;
    const int width = m_width;
    int lowest = 0;
    int highest = -1;
    qint64 k = 1;
    // The near edges of strip k and the next, found once a strip.
    const int firstEdge = nearEdge(1);
    int edge = firstEdge;
    int nextEdge = count > 1 ? nearEdge(2) : std::numeric_limits<int>::max();
    for (int x = 0; x < width; ++x) {
        const int px = origin.x() + x;
        if (px < firstEdge || px > farEdge)
            continue;
        // The strip whose near edge is the last at or before the pixel.
        if (k > count || edge > px || (k < count && nextEdge <= px)) {
            k = std::clamp<qint64>(qint64(std::floor((px + 0.5) * twipsPerPixel / ratio / columnTwips)) + 1, 1, count);
            while (k > 1 && nearEdge(k) > px)
                --k;
            while (k < count && nearEdge(k + 1) <= px)
                ++k;
            edge = nearEdge(k);
            nextEdge = k < count ? nearEdge(k + 1) : std::numeric_limits<int>::max();
        }
        const int column = px - edge;
        if (!spans.empty() && spans.back().strip == k && spans.back().start + spans.back().length == x) {
            ++spans.back().length;
        } else {
            spans.push_back({x, 1, k, column});
        }
        lowest = highest < 0 ? column : std::min(lowest, column);
        highest = std::max(highest, column);
    }
    if (spans.empty())
        return;

    // The whole strip's texture is kept while it is small enough; a larger
    // one is made for the columns in view.
    const int stripColumns = BoardCanvas::toPixel(columnTwips, ratio) + 2;
    const int textureRows = int(std::ceil(board.width * ppi)) + 1;
    if (highest < stripColumns && qint64(stripColumns) * textureRows <= keptTextureBytes) {
        m_kept = keptTexture(run, ppi, ratio, m_shade, stripColumns);
        m_inUse = std::unique_lock(m_kept->use);
        lowest = 0;
    } else {
        m_own.emplace(run, *keptGrains(run, ppi, m_shade), ppi, lowest, highest - lowest + 1);
    }
    m_texture = m_kept ? &m_kept->texture : &*m_own;
    StripTexture& texture = *m_texture;
    const int height = size.height();
    std::map<std::pair<bool, double>, std::size_t> groupOf;
    m_spanGroup.reserve(spans.size());
    for (const Span& span : spans) {
        const bool turned = stripTurned(board.flip, board.turnedStrips, span.strip);
        const double offset = board.largestSlide - slideOf(board.slide, board.amount, span.strip);
        const auto [at, added] = groupOf.try_emplace({turned, offset}, m_groupRows.size());
        if (added) {
            std::vector<int>& rows = m_groupRows.emplace_back(std::size_t(height));
            for (int r = 0; r < height; ++r) {
                const double y = (origin.y() + r + 0.5) / ppi;
                double p = y + offset;
                if (turned)
                    p = board.width - p;
                // p is not negative here, so truncation is its floor, without
                // the library call.
                rows[std::size_t(r)] = p < 0 || !(p < board.width) || y >= board.slidWidth
                                           ? -1
                                           : std::clamp(int(p * ppi), 0, texture.rows() - 1);
            }
        }
        m_spanGroup.push_back(at->second);
    }
    m_colours.emplace(m_shade, texture.layerCount());
    m_spanColours.resize(spans.size());
    m_notWoodFrom.resize(spans.size());
    m_notWoodTo.resize(spans.size());
    // Strips of one turn and slide show the same wood in a row: it is shaded
    // once a row over the columns in view, and every span showing it takes
    // those shades.
    m_lowest = lowest;
    m_columns = std::size_t(highest - lowest + 1);
    const std::size_t groups = m_groupRows.size();
    m_shadedPixels.resize((groups + 1) * m_columns);
    m_groupColour.resize(groups);
    m_groupShaded.resize(groups);
    m_scratch = m_shadedPixels.data() + groups * m_columns;
    // The shaded rows are kept with the texture while they are few enough.
    m_keepShaded = m_kept && qint64(m_columns) * texture.rows() * qint64(sizeof(QRgb)) <= keptTextureBytes;
    // Most of a row is two strips, plain and turned, again and again: those
    // spans repeat in every row, so the row's wood is laid out for one pair
    // and copied pair by pair.
    if (spans.size() >= 5) {
        const int period = spans[m_repeatFrom].length + spans[m_repeatFrom + 1].length;
        m_repeatTo = m_repeatFrom + 2;
        while (m_repeatTo < spans.size()) {
            const Span& at = spans[m_repeatTo];
            const Span& before = spans[m_repeatTo - 2];
            if (at.length != before.length || at.column != before.column || at.start != before.start + period
                || m_spanGroup[m_repeatTo] != m_spanGroup[m_repeatTo - 2])
                break;
            ++m_repeatTo;
        }
        if (m_repeatTo - m_repeatFrom < 4)
            m_repeatTo = m_repeatFrom;
    }
    if (m_repeatTo > m_repeatFrom) {
        m_repeatStart = spans[m_repeatFrom].start;
        m_repeatLength = spans[m_repeatTo - 1].start + spans[m_repeatTo - 1].length - m_repeatStart;
    }
    m_ready = true;
}

void EndGrainShading::shadeInto(QRgb* into, int q, QRgb colour)
{
    const auto& shades = m_colours->grain(std::size_t(m_texture->layerOf(q)), colour);
    const qint8* t = m_texture->row(q);
    for (std::size_t c = 0; c < m_columns; ++c)
        into[c] = shades[std::size_t(t[c] + 128)];
}

// The shades of group g's place q in a row, made once a row.
const QRgb* EndGrainShading::shadedFor(std::size_t group, int q, QRgb colour)
{
    if (!m_groupColour[group]) {
        m_groupColour[group] = colour;
        StripTexture& texture = *m_texture;
        const QRgb* shaded = m_keepShaded ? texture.keptShadedRow(q, colour) : nullptr;
        if (!shaded && m_keepShaded)
            shaded = texture.shadedRow(q, colour, m_colours->grain(std::size_t(texture.layerOf(q)), colour));
        if (!shaded) {
            QRgb* own = m_shadedPixels.data() + group * m_columns;
            shadeInto(own, q, colour);
            shaded = own;
        }
        m_groupShaded[group] = shaded;
    } else if (m_groupColour[group] != colour) {
        shadeInto(m_scratch, q, colour);
        return m_scratch;
    }
    return m_groupShaded[group];
}

// Span s of the row, which `out` holds as the flat look draws it.
void EndGrainShading::shadeSpan(QRgb* out, std::size_t s, int row)
{
    const Span& span = m_spans[s];
    const std::size_t g = m_spanGroup[s];
    const int q = m_groupRows[g][std::size_t(row)];
    if (q < 0)
        return;
    QRgb* at = out + span.start;
    const QRgb colour = m_spanColours[s];
    if (colour)
        takeWhereColour(at, shadedFor(g, q, colour) + (span.column - m_lowest), span.length, colour);
}

void EndGrainShading::takeRow(int row, const QRgb* flat, bool same, QRgb* out)
{
    if (!m_ready) {
        copyPixels(out, flat, m_width);
        return;
    }
    std::fill(m_groupColour.begin(), m_groupColour.end(), 0);
    const bool repeats = m_repeatTo > m_repeatFrom;
    auto inRepeat = [&](std::size_t s) { return repeats && s >= m_repeatFrom && s < m_repeatTo; };
    if (!same || !m_flatKnown) {
        m_flatKnown = true;
        m_spanNotWood.clear();
        for (std::size_t s = 0; s < m_spans.size(); ++s) {
            const Span& span = m_spans[s];
            const QRgb colour = woodColourOf(flat + span.start, 0, span.length);
            m_spanColours[s] = colour;
            m_notWoodFrom[s] = m_spanNotWood.size();
            if (colour && !inRepeat(s)) {
                for (int x = span.start; x < span.start + span.length; ++x) {
                    if (flat[x] != colour)
                        m_spanNotWood.push_back(x);
                }
            }
            m_notWoodTo[s] = m_spanNotWood.size();
        }
        if (repeats) {
            m_firstColour = m_spanColours[m_repeatFrom];
            m_secondColour = m_spanColours[m_repeatFrom + 1];
            if (m_firstColour && m_secondColour)
                notEither(flat, m_repeatStart, m_repeatStart + m_repeatLength, m_firstColour, m_secondColour,
                          m_notWood);
        }
    }
    // From left to right, each pixel written once: the flat row between
    // the spans and where a span shows no wood, the wood elsewhere.
    int written = 0;
    auto flatTo = [&](int x) {
        copyPixels(out + written, flat + written, x - written);
        written = x;
    };
    for (std::size_t s = 0; s < m_spans.size(); ++s) {
        const Span& span = m_spans[s];
        if (repeats && s == m_repeatFrom) {
            flatTo(m_repeatStart);
            takeRepeated(row, flat, out);
            written = m_repeatStart + m_repeatLength;
            s = m_repeatTo - 1;
            continue;
        }
        const std::size_t g = m_spanGroup[s];
        const int q = m_groupRows[g][std::size_t(row)];
        if (!m_spanColours[s] || q < 0)
            continue;
        flatTo(span.start);
        copyPixels(out + span.start, shadedFor(g, q, m_spanColours[s]) + (span.column - m_lowest), span.length);
        for (std::size_t i = m_notWoodFrom[s]; i < m_notWoodTo[s]; ++i)
            out[m_spanNotWood[i]] = flat[m_spanNotWood[i]];
        written = span.start + span.length;
    }
    flatTo(m_width);
}

// The repeated spans of the row: the pair's wood once, then all laid so far
// again, in a few long copies.
void EndGrainShading::takeRepeated(int row, const QRgb* flat, QRgb* out)
{
    const Span& first = m_spans[m_repeatFrom];
    const Span& second = m_spans[m_repeatFrom + 1];
    const int q0 = m_groupRows[m_spanGroup[m_repeatFrom]][std::size_t(row)];
    const int q1 = m_groupRows[m_spanGroup[m_repeatFrom + 1]][std::size_t(row)];
    if (!(q0 >= 0 && q1 >= 0 && m_firstColour && m_secondColour)) {
        copyPixels(out + m_repeatStart, flat + m_repeatStart, m_repeatLength);
        for (std::size_t s = m_repeatFrom; s < m_repeatTo; ++s)
            shadeSpan(out, s, row);
        return;
    }
    QRgb* const into = out + m_repeatStart;
    const QRgb* s0 = shadedFor(m_spanGroup[m_repeatFrom], q0, m_firstColour) + (first.column - m_lowest);
    copyPixels(into, s0, first.length);
    const QRgb* s1 = shadedFor(m_spanGroup[m_repeatFrom + 1], q1, m_secondColour) + (second.column - m_lowest);
    copyPixels(into + first.length, s1, second.length);
    const int period = first.length + second.length;
    for (int done = period; done < m_repeatLength; done *= 2)
        std::memcpy(into + done, into, std::size_t(std::min(done, m_repeatLength - done)) * sizeof(QRgb));
    for (const int x : m_notWood)
        out[x] = flat[x];
}

// Shades the wood of a row: the face colour and the black of outlines and
// the leftover box stay as they are.
void shadeRow(QRgb* line, const qint8* t, int width, const Shade& shade)
{
    constexpr QRgb face = BoardCanvas::faceColour;
    const QRgb black = BoardCanvas::toRgb(0);
    for (int x = 0; x < width; ++x) {
        const QRgb c = line[x];
        if (c != face && c != black)
            line[x] = shaded(c, t[x], shade);
    }
}

// The final board pixel by pixel through the boards' geometry: for a strip
// texture too large to keep.
void shadeFinalByPixels(const Evaluation& run, QImage& image, QPoint origin, double ratio, const Shade& shade)
{
    if (!run.second)
        return;
    const EndGrainBoard& board = run.endGrain;
    const double ppi = run.scale * ratio / twipsPerPixel;
    if (!(ppi > 0) || !(board.thickness > 0) || board.bounds.size() < 2)
        return;
    const std::shared_ptr<const std::vector<LayerGrain>> keptLayers = keptGrains(run, ppi, shade);
    const std::vector<LayerGrain>& grains = *keptLayers;
    const double middleX = run.thickness / 2;
    const int width = image.width();
    std::vector<qint8> t(std::size_t(width), 0);
    for (int r = 0; r < image.height(); ++r) {
        const double y = (origin.y() + r + 0.5) / ppi;
        for (int x = 0; x < width; ++x) {
            const FinalSpot spot = finalSpot(*run.second, board, (origin.x() + x + 0.5) / ppi, y);
            if (spot.spot.layer < 0) {
                t[std::size_t(x)] = 0;
                continue;
            }
            // The end-grain strip's own place, as its texture has it.
            const double across = spot.x - double(spot.spot.strip - 1) * board.thickness;
            const LayerGrain& grain = grains[std::size_t(spot.spot.layer)];
            t[std::size_t(x)] = qint8(endTexel(grain, float(across - middleX), float(spot.spot.position - grain.middle),
                                               int(across * ppi), int(spot.spot.position * ppi)));
        }
        shadeRow(reinterpret_cast<QRgb*>(image.scanLine(r)), t.data(), width, shade);
    }
}

// The final board: each row lies along one second strip, which crosses the
// end-grain strips one after the other; each pixel reads the end-grain
// strip's texture where the end-grain board shows there.
void shadeFinal(const Evaluation& run, QImage& image, QPoint origin, double ratio, const Shade& shade)
{
    if (!run.second)
        return;
    const EndGrainBoard& board = run.endGrain;
    const SecondFigures& second = *run.second;
    const double ppi = run.scale * ratio / twipsPerPixel;
    const double strip = board.thickness;
    if (!(ppi > 0) || !(strip > 0) || board.bounds.size() < 2)
        return;
    const int stripColumns = BoardCanvas::toPixel(run.thickness * run.scale, ratio) + 2;
    const int textureRows = int(std::ceil(board.width * ppi)) + 1;
    if (qint64(stripColumns) * textureRows > keptTextureBytes) {
        shadeFinalByPixels(run, image, origin, ratio, shade);
        return;
    }
    const std::shared_ptr<KeptTexture> kept = keptTexture(run, ppi, ratio, shade, stripColumns);
    const std::lock_guard inUse(kept->use);
    StripTexture& texture = kept->texture;
    ShadeTables colours(shade, texture.layerCount());
    constexpr QRgb face = BoardCanvas::faceColour;
    const QRgb black = BoardCanvas::toRgb(0);
    const auto count = qint64(std::min(std::floor(board.strips), 9007199254740992.0));
    const double firstX = (origin.x() + 0.5) / ppi;
    // What each column of the region adds along a second strip, and whether
    // it lies on the final board at all: the same on every row.
    const int width = image.width();
    std::vector<double> steps(std::size_t(width), 0.0);
    int onBoard = 0;
    for (int x = 0; x < width; ++x) {
        steps[std::size_t(x)] = double(x) / ppi;
        if ((origin.x() + x + 0.5) / ppi < second.length)
            onBoard = x + 1;
    }
    const double perStrip = 1 / strip;
    for (int r = 0; r < image.height(); ++r) {
        const double y = (origin.y() + r + 0.5) / ppi;
        const FinalSpot start = finalSpot(second, board, firstX, y);
        if (start.secondStrip == 0 || !(start.y >= 0 && start.y < board.slidWidth))
            continue;
        const double direction = start.secondTurned ? -1 : 1;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        qint64 lastStrip = 0;
        int q = -1;
        int layer = 0;
        const qint8* row = nullptr;
        QRgb lastColour = 0;
        const ShadeTables::Shades* shades = nullptr;
        // Within one end-grain strip the place across it moves a pixel a
        // column: it is found where the row enters the strip.
        double low = 1;
        double high = 0;
        qint64 k = 0;
        int firstColumn = 0;
        int firstX = 0;
        const int step = start.secondTurned ? -1 : 1;
        for (int x = 0; x < onBoard; ++x) {
            const double along = start.x + direction * steps[std::size_t(x)];
            if (!(along >= 0))
                continue;
            if (!(along >= low && along < high)) {
                k = qint64(along * perStrip) + 1;
                low = double(k - 1) * strip;
                high = double(k) * strip;
                firstColumn = int((along - low) * ppi);
                firstX = x;
            }
            if (k > count)
                continue;
            if (k != lastStrip) {
                lastStrip = k;
                const bool turned = stripTurned(board.flip, board.turnedStrips, k);
                const double p = start.y + board.largestSlide - slideOf(board.slide, board.amount, k);
                const double position = turned ? board.width - p : p;
                q = position >= 0 && position < board.width ? std::clamp(int(position * ppi), 0, textureRows - 1) : -1;
                if (q >= 0) {
                    row = texture.row(q);
                    layer = texture.layerOf(q);
                }
                lastColour = 0;
            }
            const QRgb c = line[x];
            if (q < 0 || c == face || c == black)
                continue;
            const int column = std::clamp(firstColumn + step * (x - firstX), 0, stripColumns - 1);
            if (c != lastColour) {
                lastColour = c;
                shades = &colours.grain(std::size_t(layer), c);
            }
            line[x] = (*shades)[std::size_t(row[column] + 128)];
        }
    }
}

QImage flatRegion(const Evaluation& run, BoardView view, const QRect& region, double ratio)
{
    switch (view) {
    case BoardView::EdgeGrain:
        return drawEdgeGrainRegion(run, region, ratio);
    case BoardView::EndGrain:
        return drawEndGrainRegion(run, region, ratio);
    case BoardView::Final:
        break;
    }
    return drawFinalRegion(run, region, ratio);
}

} // namespace

WoodFigure woodFigure(const QString& species, qint32 colour)
{
    const QString key = species.simplified().toLower();
    for (const NamedFigure& named : namedFigures) {
        if (key == QLatin1String(named.name))
            return named.figure;
    }
    return figureFromColour(colour);
}

QImage drawBoardRegion(const Evaluation& evaluation, BoardView view, const QRect& region, double ratio, BoardLook look)
{
    const Evaluation& run = drawnInInches(evaluation);
    if (view == BoardView::EndGrain && look != BoardLook::Flat && !run.layers.empty()) {
        EndGrainShading shading(run, ratio, shadeOf(look));
        return drawEndGrainRegion(run, region, ratio, shading);
    }
    QImage image = flatRegion(run, view, region, ratio);
    if (look == BoardLook::Flat || image.isNull() || run.layers.empty())
        return image;
    const Shade shade = shadeOf(look);
    // Only what lies on the picture is wood; beyond it is the face colour,
    // which shading leaves.
    switch (view) {
    case BoardView::EdgeGrain:
        shadeEdgeGrain(run, image, region.topLeft(), ratio, shade);
        break;
    case BoardView::EndGrain:
        break;
    case BoardView::Final:
        shadeFinal(run, image, region.topLeft(), ratio, shade);
        break;
    }
    return image;
}

QSize boardPicturePixels(const Evaluation& run, BoardView view, double ratio)
{
    switch (view) {
    case BoardView::EdgeGrain:
        return canvasPixels(run.edgeGrainSize, ratio);
    case BoardView::EndGrain:
        return canvasPixels(run.endGrainSize, ratio);
    case BoardView::Final:
        break;
    }
    return canvasPixels(run.finalSize, ratio);
}

QImage drawBoardPicture(const Evaluation& run, BoardView view, BoardLook look, double ratio)
{
    return drawBoardRegion(run, view, QRect(QPoint(0, 0), boardPicturePixels(run, view, ratio)), ratio, look);
}
