// Path bookkeeping: slots and their growth, pending shapes, style copies, and the dot and
// squiggle constructions with their refusals.
#include <gtest/gtest.h>

#include <agg_bounding_rect.h>
#include <cmath>
#include <vector>

#include "draw/vector_paths.h"
#include "tests/support/log_lines.h"
#include "tests/support/path_record.h"

namespace {
using Record = Test_Path_Record;

// Styles the current slot and adds the line to it without opening a path. Dot_Path and
// Squiggle_Path work on the current path, so the flags, colour and width must be in place before
// they are called.
void Stroked_Line(PATH_RECORD* r, double x0, double y0, double x1, double y1, double width) {
    Set_Path_Flags(r, PATH_STROKED);
    Set_Path_Stroke_Colour(r, Path_Colour(200, 10, 10));
    Set_Path_Width(r, width);
    r->vertices.move_to(x0, y0);
    r->vertices.line_to(x1, y1);
}

// The separate figures (move-to runs) of the current path, with their bounding boxes.
struct BOX {
    double x0, y0, x1, y1;
};
// Starts at the last slot's first vertex and ends at a stop command. The path must begin with a
// move, because every other vertex is added to the latest box.
std::vector<BOX> Figures_Of_Current_Path(PATH_RECORD* r) {
    std::vector<BOX> boxes;
    for (unsigned i = (unsigned)r->path_starts[r->slot_count - 1]; i < r->vertices.total_vertices(); ++i) {
        double x, y;
        unsigned cmd = r->vertices.vertex(i, &x, &y);
        if (agg::is_stop(cmd))
            break;
        if (!agg::is_vertex(cmd))
            continue;
        // A move opens a box of no size at its point, which the lines below then widen.
        if (agg::is_move_to(cmd))
            boxes.push_back({x, y, x, y});
        BOX& b = boxes.back();
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    return boxes;
}
}  // namespace

TEST(Paths, SlotsOpenOnceAndGrowByThirtyTwo) {
    Record rec;
    PATH_RECORD* r = &rec.r;
    EXPECT_EQ(r->capacity, 32);
    EXPECT_EQ(r->slot_count, 1);
    EXPECT_EQ(start_new_path(r, 0), 0);  // the first path is still empty: reused
    EXPECT_EQ(r->slot_count, 1);
    // Each round adds vertices first, since an empty path would be reused instead of opening a
    // slot. One slot plus 30 makes 31, still within the first 32.
    for (int i = 0; i < 30; ++i) {
        r->vertices.move_to(i, 0);
        r->vertices.line_to(i, 10);
        start_new_path(r, 0);
    }
    EXPECT_EQ(r->slot_count, 31);
    EXPECT_EQ(r->capacity, 32);
    r->vertices.move_to(0, 0);
    r->vertices.line_to(1, 1);
    start_new_path(r, 0);  // finds 31 in use
    EXPECT_EQ(r->capacity, 64);
    EXPECT_EQ(r->slot_count, 32);
    // Entry 40 has never been opened, so this shows that growing the table also fills the new
    // entries with default styles.
    EXPECT_EQ(r->entries[40].line_cap, 2);
    EXPECT_EQ(r->entries[40].compositing, 3);
    EXPECT_EQ(Free_Path_Record(r), 1);
    EXPECT_EQ(r->capacity, 0);
    EXPECT_EQ(r->entries, nullptr);
}

TEST(Paths, PendingShapeGetsItsOwnSlotAndIsSkippedByCopies) {
    Record rec;
    PATH_RECORD* r = &rec.r;
    Stroked_Line(r, 0, 0, 10, 0, 3);
    r->pending.move_to(10, 0);
    r->pending.line_to(8, 2);
    r->pending.line_to(8, -2);
    // The pending style starts as a copy of the line's, then becomes a blue fill, so the checks
    // below can tell which of the two styles each slot received.
    r->pending_style = r->entries[0];
    r->pending_style.flags = PATH_FILLED;
    r->pending_style.fill_colour = Path_Colour(0, 0, 255);
    start_new_path(r, -1);
    ASSERT_EQ(r->slot_count, 3);
    // The test set only the filled flag; placing the shape adds the appended mark. It is this mark
    // that lets a later style copy tell the shape from a real path.
    EXPECT_EQ(r->entries[1].flags, PATH_FILLED | PATH_APPENDED_SHAPE);
    EXPECT_EQ(r->entries[1].fill_colour, Path_Colour(0, 0, 255));
    // -1 copied the line's style, not the arrowhead's.
    EXPECT_EQ(r->entries[2].flags, PATH_STROKED);
    EXPECT_EQ(r->entries[2].width, 3);
    EXPECT_EQ(r->entries[2].path_id, 2);
    // The pending store is emptied once placed, or the next new path would add the arrow head
    // again.
    EXPECT_EQ(r->pending.total_vertices(), 0u);
}

TEST(Paths, StyleSettersHonourOverrideAndWidthScale) {
    Record rec;
    PATH_RECORD* r = &rec.r;
    // Scale and override act when a setter runs and the result is what gets stored, so both must
    // be set beforehand: 1.5 * 2 = 3.
    r->width_scale = 2;
    r->override_colour = Path_Colour(9, 9, 9, 255);
    Set_Path_Width(r, 1.5);
    Set_Path_Stroke_Colour(r, Path_Colour(1, 2, 3));
    Set_Path_Fill_Colour(r, Path_Colour(4, 5, 6));
    EXPECT_EQ(Get_Current_Path(r)->width, 3);
    // One override replaces both the stroke and the fill colour. The match also shows that
    // Path_Colour without an alpha means 255.
    EXPECT_EQ(Get_Current_Path(r)->stroke_colour, Path_Colour(9, 9, 9));
    EXPECT_EQ(Get_Current_Path(r)->fill_colour, Path_Colour(9, 9, 9));
    r->override_colour = Path_Colour(9, 9, 9, 0);  // alpha 0: no override
    Set_Path_Stroke_Colour(r, Path_Colour(1, 2, 3));
    EXPECT_EQ(Get_Current_Path(r)->stroke_colour, Path_Colour(1, 2, 3));
}

TEST(Paths, DotsAlongAStraightLine) {
    Logged_Lines log;
    Record rec;
    PATH_RECORD* r = &rec.r;
    Stroked_Line(r, 0, 0, 100, 0, 4);
    // The spacing is 2.5 times the line's width of 4, so 10. A line of 100 has 10 gaps and, with a
    // dot on both ends, 11 dots.
    Dot_Path(r, 1, 2.5);
    ASSERT_EQ(r->slot_count, 2);
    // The original line stays in its slot, marked as replaced, and the dots go into a new slot,
    // filled with the line's stroke colour.
    EXPECT_EQ(r->entries[0].flags, PATH_REPLACED);
    EXPECT_EQ(r->entries[1].flags, PATH_FILLED);
    EXPECT_EQ(r->entries[1].fill_colour, Path_Colour(200, 10, 10));
    auto dots = Figures_Of_Current_Path(r);
    ASSERT_EQ(dots.size(), 11u);
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR((dots[i].x0 + dots[i].x1) / 2, 10.0 * i, 0.05) << i;
        EXPECT_NEAR(dots[i].x1 - dots[i].x0, 4, 0.1) << i;  // radius 2
        EXPECT_NEAR(dots[i].y1 - dots[i].y0, 4, 0.1) << i;
    }
    // Checked before the second call, which logs an error on purpose.
    EXPECT_TRUE(log.Errors().empty());
    Dot_Path(r, 1, 2.5);  // now a filled shape
    EXPECT_EQ(log.Errors().back(), "Trying to dot a filled shape!");
}

TEST(Paths, SquiggleSpansWholeWavesOverTheLine) {
    Record rec;
    PATH_RECORD* r = &rec.r;
    Stroked_Line(r, 0, 0, 35, 0, 2);
    Squiggle_Path(r, 10, 3, 0.25);
    ASSERT_EQ(r->slot_count, 2);
    EXPECT_EQ(r->entries[0].flags, PATH_REPLACED);
    // The replaced line also loses its width and colour, leaving the wave in the next slot as the
    // visible stroke.
    EXPECT_EQ(r->entries[0].width, 0);
    EXPECT_EQ(r->entries[0].stroke_colour, 0u);
    EXPECT_EQ(r->entries[1].flags, PATH_STROKED);
    EXPECT_EQ(r->entries[1].line_cap, 2);
    EXPECT_EQ(r->entries[1].inner_join, 3);
    auto wave = Figures_Of_Current_Path(r);
    ASSERT_EQ(wave.size(), 1u);
    // Four half-waves laid over 40 units, squeezed onto the 35-unit line: it ends at the
    // line's end and swings to both sides.
    EXPECT_NEAR(wave[0].x0, 0, 0.01);
    EXPECT_NEAR(wave[0].x1, 35, 0.01);
    EXPECT_LT(wave[0].y0, -1.5);
    EXPECT_GT(wave[0].y1, 1.5);
    double x, y;
    // The wave is the newest path, so the record's last vertex is the wave's end.
    unsigned last = r->vertices.total_vertices() - 1;
    r->vertices.vertex(last, &x, &y);
    EXPECT_NEAR(x, 35, 0.01);
    EXPECT_NEAR(y, 0, 0.01);
    // Crossings of the baseline: one between each pair of half-waves.
    int crossings = 0;
    double previous = 0;
    for (unsigned i = (unsigned)r->path_starts[1]; i <= last; ++i) {
        r->vertices.vertex(i, &x, &y);
        // Points within 0.5 of the baseline are ignored, so tiny wobbles around zero are not
        // counted. The previous value stays 0 until the first clear swing, which therefore is no
        // crossing itself.
        if (std::fabs(y) > 0.5) {
            if (previous != 0 && (y > 0) != (previous > 0))
                ++crossings;
            previous = y;
        }
    }
    EXPECT_EQ(crossings, 3);
}

TEST(Paths, LengthLimitsAndMisuseLeaveTheRecordAlone) {
    Logged_Lines log;
    struct Case {
        double length;
        bool replaced;
    } cases[] = {{10000, true}, {10001, false}, {0, false}};
    // The upper limit is inclusive: 10000 is accepted and 10001 is not. A refused path opens no
    // slot, so the count stays 1. The wide spacing of 400 keeps the accepted line to a few dots.
    for (const Case& c : cases) {
        Record rec;
        PATH_RECORD* r = &rec.r;
        Stroked_Line(r, 0, 0, c.length, 0, 1);
        Dot_Path(r, 1, 400);
        EXPECT_EQ(r->slot_count, c.replaced ? 2 : 1) << c.length;
    }
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Invalid path length for dots: 10001.000000");
    EXPECT_EQ(errors[1], "Invalid path length for dots: 0.000000");
    Record rec;
    PATH_RECORD* r = &rec.r;
    Stroked_Line(r, 0, 0, 50, 0, 1);
    Squiggle_Path(r, 10, 2, 0.2);
    // The first squiggle made the wave the current path, which could itself be squiggled. Marking
    // it as replaced by hand brings on the refusal, and the count must stay at the 2 slots from
    // the first call.
    Set_Path_Flags(r, PATH_REPLACED);
    Squiggle_Path(r, 10, 2, 0.2);
    EXPECT_EQ(log.Errors().back(), "Trying to squiggle an already squiggled path!");
    EXPECT_EQ(r->slot_count, 2);
}
