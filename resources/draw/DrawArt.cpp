// Draws Tapwick's icons and button pictures, each at the sizes of the usual display scales, and writes
// them into a folder: `make art` redraws resources/ (the host build makes build/host/draw_art).
// With a second folder, every image is also written there as a PNG to look at.
// Shapes are signed-distance functions on the unit square (y down), supersampled for smooth edges.
// Icons are 32-bit with alpha (images of 128 px and up as PNG, the smaller ones as DIBs); button pictures
// are 2n x n 24-bit bitmaps: the picture, then its greyed copy, on a key colour that fills the bottom-left
// pixel.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- shapes: negative inside, in unit-square units
using Shape = std::function<float(float x, float y)>;

Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape RoundBox(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hw + radius;
        const float qy = std::fabs(y - cy) - hh + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2;
    };
}

// A polyline of capsules.
Shape Path(std::vector<std::pair<float, float>> points, float width) {
    std::vector<Shape> parts;
    for (std::size_t i = 1; i < points.size(); ++i)
        parts.push_back(
            Segment(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, width));
    return [=](float x, float y) {
        float d = 1e9f;
        for (const auto& p : parts)
            d = std::min(d, p(x, y));
        return d;
    };
}

Shape Polygon(std::vector<std::pair<float, float>> pts) {
    return [=](float x, float y) {
        bool inside = false;
        float best = 1e9f;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
            best = std::min(best, Segment(xi, yi, xj, yj, 0)(x, y));
        }
        return inside ? -best : best;
    };
}

Shape Intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape Subtract(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Shape Grow(Shape a, float by) {
    return [=](float x, float y) { return a(x, y) - by; };
}
Shape HalfPlaneAbove(float y0) { // y < y0
    return [=](float, float y) { return y - y0; };
}
Shape HalfPlaneLeft(float x0) { // x < x0
    return [=](float x, float) { return x - x0; };
}
Shape HalfPlaneRight(float x0) { // x > x0
    return [=](float x, float) { return x0 - x; };
}

// ---- painting
struct Rgba {
    float r, g, b, a;
};
Rgba Hex(std::uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

// A fill colour that may vary over the square (a gradient).
using Paint = std::function<Rgba(float x, float y)>;
Paint Solid(std::uint32_t rgb) {
    const Rgba c = Hex(rgb);
    return [=](float, float) { return c; };
}
Paint Vertical(std::uint32_t top, std::uint32_t bottom, float y0, float y1) {
    const Rgba a = Hex(top), b = Hex(bottom);
    return [=](float, float y) {
        const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
        return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
}
Paint Diagonal(std::uint32_t from, std::uint32_t to) {
    const Rgba a = Hex(from), b = Hex(to);
    return [=](float x, float y) {
        const float t = std::clamp((x + y) / 2, 0.0f, 1.0f);
        return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
}

struct Layer {
    Shape shape;
    Paint paint;
};

// Premultiplied RGBA, 0..1, row-major from the top.
struct Image {
    int size;
    std::vector<Rgba> px;
};

Image Render(const std::vector<Layer>& layers, int size) {
    const int n = size <= 32 ? 8 : 4; // samples per pixel side
    Image img{size, std::vector<Rgba>(static_cast<std::size_t>(size) * size)};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const float x = (px + (sx + 0.5f) / n) / size;
                    const float y = (py + (sy + 0.5f) / n) / size;
                    Rgba c{0, 0, 0, 0};
                    for (const Layer& l : layers) {
                        if (l.shape(x, y) >= 0)
                            continue;
                        const Rgba s = l.paint(x, y);
                        c = {s.r * s.a + c.r * (1 - s.a), s.g * s.a + c.g * (1 - s.a),
                             s.b * s.a + c.b * (1 - s.a), s.a + c.a * (1 - s.a)};
                    }
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            const float k = 1.0f / (n * n);
            img.px[static_cast<std::size_t>(py) * size + px] = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
        }
    }
    return img;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Straight (not premultiplied) BGRA, as icons store it.
void Bgra(const Rgba& p, std::uint8_t out[4]) {
    const float a = p.a;
    out[0] = Byte(a > 0 ? p.b / a : 0);
    out[1] = Byte(a > 0 ? p.g / a : 0);
    out[2] = Byte(a > 0 ? p.r / a : 0);
    out[3] = Byte(a);
}

// ---- files
void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 255);
    b.push_back((v >> 8) & 255);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Put32Be(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back((v >> s) & 255);
}

std::vector<std::uint8_t> Dib(const Image& img) {
    const int s = img.size;
    std::vector<std::uint8_t> b;
    Put32(b, 40);
    Put32(b, s);
    Put32(b, 2 * s); // colour rows, then mask rows
    Put16(b, 1);
    Put16(b, 32);
    for (int i = 0; i < 6; ++i)
        Put32(b, 0);
    for (int y = s - 1; y >= 0; --y) {
        for (int x = 0; x < s; ++x) {
            std::uint8_t p[4];
            Bgra(img.px[static_cast<std::size_t>(y) * s + x], p);
            b.insert(b.end(), p, p + 4);
        }
    }
    const int maskStride = ((s + 31) / 32) * 4;
    for (int y = s - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < s; ++x)
            if (Byte(img.px[static_cast<std::size_t>(y) * s + x].a) == 0)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    Put32Be(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32Be(png, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

std::vector<std::uint8_t> Png(const Image& img) {
    const int s = img.size;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < s; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < s; ++x) {
            std::uint8_t p[4];
            Bgra(img.px[static_cast<std::size_t>(y) * s + x], p);
            raw.insert(raw.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32Be(header, s);
    Put32Be(header, s);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

std::string previewFolder;

void Preview(const std::string& path, const std::string& suffix, const Image& img) {
    if (!previewFolder.empty())
        WriteFile(previewFolder + "/" + path.substr(path.find_last_of('/') + 1) + suffix + ".png", Png(img));
}

// Each size has a scene of its own, so that thin lines keep to whole pixels in the small images.
void WriteIcon(const std::string& path, const std::function<std::vector<Layer>(int size)>& sceneFor,
               const std::vector<int>& sizes) {
    std::vector<std::vector<std::uint8_t>> images;
    for (int s : sizes) {
        const Image img = Render(sceneFor(s), s);
        images.push_back(s >= 128 ? Png(img) : Dib(img));
        Preview(path, "-" + std::to_string(s), img);
    }
    std::vector<std::uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, static_cast<unsigned>(sizes.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ico.push_back(sizes[i] >= 256 ? 0 : static_cast<std::uint8_t>(sizes[i]));
        ico.push_back(sizes[i] >= 256 ? 0 : static_cast<std::uint8_t>(sizes[i]));
        ico.push_back(0);
        ico.push_back(0);
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, static_cast<std::uint32_t>(images[i].size()));
        Put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& img : images)
        ico.insert(ico.end(), img.begin(), img.end());
    WriteFile(path, ico);
}

// The face colour buttons are drawn on: soft edges blend into it, and untouched pixels take the key.
constexpr std::uint32_t kButtonFace = 0xF0F0F0;
constexpr std::uint8_t kKey[3] = {0xFF, 0x00, 0xFF}; // B, G, R: magenta

// One button picture at size x size: a 2 size x size bitmap, the picture then its greyed copy.
void WriteButton(const std::string& path, const std::vector<Layer>& scene, int size) {
    const Image img = Render(scene, size);
    if (Byte(img.px[static_cast<std::size_t>(size - 1) * size].a) != 0) {
        std::fprintf(stderr, "%s: the bottom-left pixel must stay the key colour\n", path.c_str());
        std::exit(1);
    }
    const Rgba face = Hex(kButtonFace);
    const std::uint32_t rowBytes = (2 * size * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * size;
    std::vector<std::uint8_t> bmp;
    bmp.insert(bmp.end(), {'B', 'M'});
    Put32(bmp, 14 + 40 + pixelBytes);
    Put32(bmp, 0);
    Put32(bmp, 14 + 40);
    Put32(bmp, 40);
    Put32(bmp, 2 * size);
    Put32(bmp, size);
    Put16(bmp, 1);
    Put16(bmp, 24);
    Put32(bmp, 0);
    Put32(bmp, pixelBytes);
    for (int i = 0; i < 4; ++i)
        Put32(bmp, 0);
    for (int y = size - 1; y >= 0; --y) {
        const std::size_t rowStart = bmp.size();
        for (int half = 0; half < 2; ++half) {
            for (int x = 0; x < size; ++x) {
                const Rgba p = img.px[static_cast<std::size_t>(y) * size + x];
                if (Byte(p.a) == 0) {
                    bmp.insert(bmp.end(), kKey, kKey + 3);
                    continue;
                }
                float r = p.r + face.r * (1 - p.a), g = p.g + face.g * (1 - p.a),
                      b = p.b + face.b * (1 - p.a);
                if (half == 1) { // greyed: a light, flat grey of the same lightness
                    const float l = 0.3f * r + 0.59f * g + 0.11f * b;
                    r = g = b = 0.45f + 0.45f * l;
                }
                bmp.insert(bmp.end(), {Byte(b), Byte(g), Byte(r)});
            }
        }
        bmp.resize(rowStart + rowBytes, 0);
    }
    WriteFile(path, bmp);
    Preview(path, "", img);
}

// ---- the pictures

// Line widths never thinner than one pixel of the smallest image they appear in.
float Px(float units, int size) {
    return std::max(units, 1.0f / size);
}

// The idle icon: a mouse on a round black ground, crossed out.
std::vector<Layer> MainIcon(int size) {
    const Shape body = RoundBox(0.5f, 0.58f, 0.22f, 0.3f, 0.21f);
    const float line = Px(0.018f, size);
    std::vector<Layer> l;
    l.push_back({Disc(0.5f, 0.5f, 0.48f), Solid(0x3C3C3C)});
    l.push_back({Disc(0.5f, 0.5f, 0.48f - Px(0.025f, size)), Vertical(0x262626, 0x050505, 0.0f, 1.0f)});
    l.push_back({Path({{0.5f, 0.3f}, {0.5f, 0.2f}, {0.55f, 0.13f}, {0.63f, 0.1f}}, Px(0.035f, size)),
                 Solid(0x8A8A8A)});
    l.push_back({Grow(body, Px(0.02f, size)), Solid(0x707070)});
    l.push_back({body, Diagonal(0xFFFFFF, 0xB8B8B8)});
    l.push_back({Intersect(body, Segment(0.2f, 0.47f, 0.8f, 0.47f, line)), Solid(0x6E6E6E)});
    l.push_back({Segment(0.5f, 0.29f, 0.5f, 0.47f, line), Solid(0x6E6E6E)});
    if (size > 16)
        l.push_back({RoundBox(0.5f, 0.37f, Px(0.028f, size), 0.055f, Px(0.028f, size)), Solid(0x404040)});
    const float bar = Px(0.085f, size);
    const float rim = Px(0.025f, size);
    const Shape strokes[] = {Segment(0.24f, 0.27f, 0.76f, 0.83f, bar),
                             Segment(0.76f, 0.27f, 0.24f, 0.83f, bar)};
    for (const Shape& stroke : strokes)
        l.push_back({Grow(stroke, rim), Solid(0x140000)});
    for (const Shape& stroke : strokes)
        l.push_back({stroke, Vertical(0x9A1414, 0x5A0606, 0.27f, 0.83f)});
    return l;
}

// The run icons: a mouse from above, the run's button red (the wheel for the middle button).
enum class RunButton { Left, Right, Middle };

std::vector<Layer> RunIcon(RunButton run, int size) {
    const Shape body = RoundBox(0.5f, 0.53f, 0.31f, 0.44f, 0.3f);
    const float outline = Px(0.04f, size);
    const float split = 0.42f;
    std::vector<Layer> l;
    l.push_back({Grow(body, outline), Solid(0x2E2E2E)});
    l.push_back({body, Diagonal(0xFFFFFF, 0xBDBDBD)});
    if (run != RunButton::Middle) {
        const Shape button = Intersect(Intersect(body, HalfPlaneAbove(split)),
                                       run == RunButton::Left ? HalfPlaneLeft(0.5f) : HalfPlaneRight(0.5f));
        l.push_back({button, Vertical(0xFF5A4A, 0xC81010, 0.1f, split)});
    }
    l.push_back({Intersect(body, Segment(0.0f, split, 1.0f, split, Px(0.03f, size))), Solid(0x2E2E2E)});
    l.push_back({Segment(0.5f, 0.09f, 0.5f, split, Px(0.03f, size)), Solid(0x2E2E2E)});
    if (run == RunButton::Middle) {
        // A wheel large enough to read as red at 16 px, outlined like the body.
        const Shape wheel = RoundBox(0.5f, 0.27f, 0.085f, 0.13f, 0.085f);
        l.push_back({Grow(wheel, outline), Solid(0x2E2E2E)});
        l.push_back({wheel, Vertical(0xFF5A4A, 0xC81010, 0.14f, 0.4f)});
    } else if (size > 24) {
        l.push_back({RoundBox(0.5f, 0.27f, 0.035f, 0.075f, 0.035f), Solid(0x3A3A3A)});
    }
    return l;
}

// The key-run icon: a key cap from above, drawn as the run icons' mouse is, its top red as their button.
std::vector<Layer> KeyIcon(int size) {
    const Shape cap = RoundBox(0.5f, 0.5f, 0.42f, 0.42f, 0.12f);
    const Shape top = RoundBox(0.5f, 0.44f, 0.28f, 0.28f, 0.08f);
    const float outline = Px(0.04f, size);
    std::vector<Layer> l;
    l.push_back({Grow(cap, outline), Solid(0x2E2E2E)});
    l.push_back({cap, Diagonal(0xFFFFFF, 0xBDBDBD)});
    l.push_back({Grow(top, Px(0.03f, size)), Solid(0x2E2E2E)});
    l.push_back({top, Vertical(0xFF5A4A, 0xC81010, 0.16f, 0.72f)});
    return l;
}

// Tools: a spanner across a screwdriver.
std::vector<Layer> Tools() {
    std::vector<Layer> l;
    l.push_back({Segment(0.22f, 0.22f, 0.55f, 0.55f, 0.11f), Solid(0x6A6A6A)});
    l.push_back({Segment(0.52f, 0.52f, 0.84f, 0.84f, 0.2f), Solid(0x1E4FB8)});
    const Shape jaw = Disc(0.78f, 0.22f, 0.19f);
    const Shape mouth = RoundBox(0.88f, 0.12f, 0.09f, 0.09f, 0.02f);
    l.push_back({Grow(Subtract(jaw, mouth), 0.035f), Solid(0x404040)});
    l.push_back({Subtract(jaw, mouth), Solid(0xB4B4B4)});
    l.push_back({Grow(Segment(0.7f, 0.3f, 0.18f, 0.82f, 0.14f), 0.035f), Solid(0x404040)});
    l.push_back({Segment(0.7f, 0.3f, 0.18f, 0.82f, 0.14f), Solid(0xB4B4B4)});
    return l;
}

// A door swung open towards the viewer, daylight in the doorway.
std::vector<Layer> OpenDoor() {
    std::vector<Layer> l;
    l.push_back({RoundBox(0.64f, 0.5f, 0.28f, 0.46f, 0.02f), Solid(0x4A2C10)});
    l.push_back({RoundBox(0.64f, 0.53f, 0.19f, 0.39f, 0.0f), Vertical(0xFFF6C8, 0xF2C84A, 0.14f, 0.92f)});
    l.push_back({Polygon({{0.47f, 0.12f}, {0.1f, 0.02f}, {0.1f, 0.98f}, {0.47f, 0.94f}}), Solid(0x3A200A)});
    l.push_back({Polygon({{0.43f, 0.17f}, {0.15f, 0.09f}, {0.15f, 0.91f}, {0.43f, 0.89f}}), Solid(0xC07A34)});
    l.push_back({Disc(0.22f, 0.52f, 0.05f), Solid(0xF2C230)});
    return l;
}

// A red check mark.
std::vector<Layer> CheckMark() {
    const Shape tick = Path({{0.14f, 0.52f}, {0.4f, 0.78f}, {0.88f, 0.2f}}, 0.17f);
    return {{Grow(tick, 0.04f), Solid(0x6A0000)}, {tick, Vertical(0xFF3B30, 0xC00000, 0.2f, 0.8f)}};
}

// A waste bin.
std::vector<Layer> WasteBin() {
    const Shape can = Polygon({{0.2f, 0.26f}, {0.8f, 0.26f}, {0.72f, 0.93f}, {0.28f, 0.93f}});
    std::vector<Layer> l;
    l.push_back({Grow(can, 0.05f), Solid(0x3A3A3A)});
    l.push_back({can, Diagonal(0xE6E6E6, 0x8C8C8C)});
    for (float x : {0.38f, 0.5f, 0.62f})
        l.push_back({Segment(x, 0.36f, x, 0.84f, 0.06f), Solid(0x555555)});
    l.push_back({RoundBox(0.5f, 0.18f, 0.38f, 0.06f, 0.03f), Solid(0x3A3A3A)});
    l.push_back({RoundBox(0.5f, 0.08f, 0.1f, 0.05f, 0.02f), Solid(0x3A3A3A)});
    return l;
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : ".";
    if (argc > 2)
        previewFolder = argv[2];
    // Small and large icons at 100, 125, 150 and 200 %: 16, 20, 24, 32 and 32, 40, 48, 64 px.
    WriteIcon(out + "/MainIcon.ico", MainIcon, {16, 20, 24, 32, 40, 48, 64, 128, 256});
    const std::pair<const char*, RunButton> runs[] = {
        {"MouseLeft", RunButton::Left}, {"MouseRight", RunButton::Right}, {"MouseMiddle", RunButton::Middle}};
    for (const auto& [name, run] : runs)
        WriteIcon(out + "/" + name + ".ico", [run](int s) { return RunIcon(run, s); },
                  {128, 64, 48, 40, 32, 24, 20, 16});
    WriteIcon(out + "/KeyRun.ico", KeyIcon, {128, 64, 48, 40, 32, 24, 20, 16});
    // Button pictures at the same four scales.
    const std::pair<const char*, std::vector<Layer>> buttons[] = {{"BtnConf", Tools()},
                                                                  {"BtnSair", OpenDoor()},
                                                                  {"BtnConfirma", CheckMark()},
                                                                  {"BtnCancela", WasteBin()}};
    for (const auto& [name, scene] : buttons)
        for (int size : {16, 20, 24, 32})
            WriteButton(out + "/" + name + std::to_string(size) + ".bmp", scene, size);
    return 0;
}
