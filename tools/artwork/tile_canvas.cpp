/*
 * Renders a tile by calling a colour function at nine points in each pixel and storing their
 * average, which softens hard edges in the pattern.
 */
#include "tile_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Values outside 0..1 are cut off first, so 1.2 gives 255 and cannot spill into another channel;
// 0.5 rounds to 128.
int channel(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

QImage sampledTile(QSize size, int scale, const TileShader& shader) {
    constexpr int samples = 3; // per axis and picture pixel
    QImage image(size * scale, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            Shade sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of thirds of a pixel: for the first pixel 1/6,
                    // 1/2 and 5/6 at scale 1, and half of those at scale 2.
                    const double x = (px + (sx + 0.5) / samples) / scale;
                    const double y = (py + (sy + 0.5) / samples) / scale;
                    const Shade shade = shader(x, y);
                    sum.red += shade.red;
                    sum.green += shade.green;
                    sum.blue += shade.blue;
                }
            }
            constexpr double count = samples * samples;
            line[px] = qRgb(channel(sum.red / count), channel(sum.green / count),
                            channel(sum.blue / count));
        }
    }
    return image;
}
