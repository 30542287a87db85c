// The window driver reads from the pixels of a real surface what each card place shows; the
// same drawing calls give the same reading as the plain driver's following of them, at single
// and double density.
#include "tests/painting_sequences.h"
#include "tools/script_window/surface_reader.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_surface.h"

#include <QRect>
#include <gtest/gtest.h>
#include <tuple>

namespace {
// Turns one recorded drawing into the matching call on the surface. What `value` means depends on
// the kind: the tile of a background, the area to clear, or the picture of a card; `x` and `y` are
// used for a card alone.
void paint(TableSurface& surface, TablePictures& pictures, const Drawing& drawing) {
    // Pictures are fetched at the surface's own ratio, so they fit its density.
    const qreal ratio = surface.ratio();
    switch (drawing.kind) {
    case Drawing::Kind::background:
        surface.paintBackground(pictures.tile(drawing.value, ratio));
        break;
    case Drawing::Kind::clear: {
        const Rect& area = areaRect(static_cast<AreaId>(drawing.value));
        surface.clear(QRect(area.left, area.top, area.width(), area.height()));
        break;
    }
    case Drawing::Kind::card:
        surface.drawCards({{&pictures.card(drawing.value, ratio), QPoint(drawing.x, drawing.y)}});
        break;
    }
}

using Case = std::tuple<PaintingSequence, qreal>;

class ReadSurface : public testing::TestWithParam<Case> {};

TEST_P(ReadSurface, ShowsWhatTheDrawingCallsLeft) {
    const auto& [sequence, ratio] = GetParam();
    TablePictures pictures;
    TableSurface surface;
    // The ratio is set before the first drawing, because paint() takes it from the surface.
    surface.reset(ratio);
    for (const Drawing& drawing : sequence.drawings) {
        paint(surface, pictures, drawing);
    }
    SurfaceReader reader;
    // The reader gets nothing but the finished image, so what it reports comes from the pixels and
    // not from the calls.
    const PlacePictures shown = reader.read(surface.image());
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        EXPECT_EQ(shown[i], sequence.shown[i])
            << "place " << i << " (" << cardPlaces[i].area << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Painting, ReadSurface,
                         testing::Combine(testing::ValuesIn(paintingSequences()),
                                          testing::Values(1.0, 2.0)),
                         [](const testing::TestParamInfo<Case>& info) {
                             // A sequence called x at ratio 2.0 becomes x_ratio2: rounding leaves
                             // out the decimal point, which a test name may not contain.
                             return std::get<0>(info.param).name + "_ratio" +
                                    std::to_string(qRound(std::get<1>(info.param)));
                         });
} // namespace
