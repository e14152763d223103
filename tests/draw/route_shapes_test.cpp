// Route and assignment shapes, read back from the path record: where lines start and
// end, the arrow heads' sizes and tips, mirroring, the backs' release, zone drops, block
// bars, the no-line segments, the half-ellipse and the refusal of absurd lengths.
#include <gtest/gtest.h>

#include <agg_conv_curve.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/route_shapes.h"
#include "engine/formations.h"
#include "engine/playbooks.h"
#include "tests/support/log_lines.h"
#include "tests/support/path_record.h"

namespace {
// Passed to Draw_Pass_Route and Draw_Role_Shape as plain numbers, so each must keep matching the
// shape the expected points below describe.
constexpr int ROUTE_GO = 9;
constexpr int ROUTE_OUT = 3;
constexpr int ROLE_PLUG_THE_GAP = 6;
constexpr int ROLE_SHORT_ZONE = 9;

// One stored path vertex. The command is AGG's path command, which tells a move from a line or a
// curve's control point.
struct Vertex {
    unsigned command;
    double x, y;
};

// Reads the record's raw vertex storage. Curves are not flattened here, so their control points
// appear among the points.
struct Record : Test_Path_Record {
    // Every point, with the pending shape placed.
    std::vector<Vertex> Points() {
        // Opening a path is what moves a pending arrow head into the main vertices; without it the
        // heads would be missing from every result. It also means that reading changes the record.
        start_new_path(&r, -1);
        std::vector<Vertex> out;
        for (unsigned i = 0; i < r.vertices.total_vertices(); ++i) {
            Vertex v{};
            v.command = r.vertices.vertex(i, &v.x, &v.y);
            // Stop and end-of-polygon commands carry no point, so only real vertices are kept.
            if (agg::is_vertex(v.command))
                out.push_back(v);
        }
        return out;
    }
    // The straight lines: (move point, line points...).
    std::vector<std::vector<Vertex>> Lines() {
        // Each move starts a new list and later vertices join the last one, so an arrow head comes
        // out as its own three-point entry after its line. A vertex before the first move is
        // dropped, since there is no list to add it to.
        std::vector<std::vector<Vertex>> lines;
        for (const Vertex& v : Points()) {
            if (agg::is_move_to(v.command))
                lines.push_back({v});
            else if (!lines.empty())
                lines.back().push_back(v);
        }
        return lines;
    }
};

void Expect_Point(const Vertex& v, double x, double y) {
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
}

// The triangle whose first point is the tip; its base's half-width.
double Arrow_Half_Width(const std::vector<Vertex>& head) {
    // Points 1 and 2 are the base corners, so the head must have at least three points; callers
    // without their own size check rely on the shape being a triangle.
    return std::hypot(head[1].x - head[2].x, head[1].y - head[2].y) / 2;
}
}  // namespace

TEST(RouteShapes, GoRouteIsOneLineWithAnArrowSizedByTheBallCarrier) {
    for (int carrier : {0, 1}) {
        Record rec;
        Draw_Pass_Route(&rec.r, ROUTE_GO, 1, carrier, 6, 0);
        auto lines = rec.Lines();
        ASSERT_EQ(lines.size(), 2u) << carrier;
        double length = carrier ? 1.1 : 0.9;
        ASSERT_EQ(lines[0].size(), 2u);
        Expect_Point(lines[0][0], 6, 0);
        Expect_Point(lines[0][1], 6, 13 - length / 1.2);
        ASSERT_EQ(lines[1].size(), 3u);
        Expect_Point(lines[1][0], 6, 13);
        EXPECT_NEAR(lines[1][1].y, 13 - length, 1e-6);
        EXPECT_NEAR(Arrow_Half_Width(lines[1]), carrier ? 0.55 : 0.45, 1e-6);
    }
}

// The route climbs 7 from y 1 to 8, then goes 9 outward: 6 ends at 15 and -6 at -15. An x of
// exactly 0 counts as the right side and ends at 9.
TEST(RouteShapes, RoutesLeftOfTheBallAreMirroredButNotAtTheBall) {
    struct Case {
        double x, end_x;
    } cases[] = {{6, 15}, {-6, -15}, {0, 9}};
    for (const Case& c : cases) {
        Record rec;
        Draw_Pass_Route(&rec.r, ROUTE_OUT, 1, 0, c.x, 1);
        auto lines = rec.Lines();
        ASSERT_GE(lines.size(), 2u);
        Expect_Point(lines[0][0], c.x, 1);
        Expect_Point(lines[0][1], c.x, 8);
        Expect_Point(lines[1][0], c.end_x, 8);  // the arrow's tip
    }
}

// A back starting at y -5 first runs sideways and up to (7.2, -1), and the route proper begins
// there: its 7-yard climb ends at y 6. The swing route and slot 0 skip this release and start from
// the back's own spot.
TEST(RouteShapes, DeepBacksReleaseToTheFlatUnlessTheRouteStartsAtTheirSpot) {
    struct Case {
        int route, slot;
        double x;
        std::vector<std::pair<double, double>> first_points;
    } cases[] = {
        {ROUTE_OUT, 1, 1, {{1, -5}, {5, -5}, {7.2, -1}, {7.2, 6}}},
        {ROUTE_OUT, 1, -1, {{-1, -5}, {-5, -5}, {-7.2, -1}, {-7.2, 6}}},
        {ROUTE_SWING, 1, 1, {{1, -5}, {3, -4}}},
        {ROUTE_OUT, 0, 0, {{0, -5}, {0, 2}}},  // the quarterback never releases
    };
    for (const Case& c : cases) {
        Record rec;
        Draw_Pass_Route(&rec.r, c.route, c.slot, 0, c.x, -5);
        auto lines = rec.Lines();
        ASSERT_FALSE(lines.empty());
        // Only the opening points are compared, so the line may go on past them. This check keeps
        // the loop below from indexing beyond its end.
        ASSERT_GE(lines[0].size(), c.first_points.size()) << c.route << " " << c.x;
        for (size_t i = 0; i < c.first_points.size(); ++i)
            Expect_Point(lines[0][i], c.first_points[i].first, c.first_points[i].second);
    }
}

TEST(RouteShapes, ZoneDropsSpreadAcrossTheField) {
    DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(0);
    ASSERT_NE(book, nullptr);
    // Get_Zone_Drop reads the playbook itself, so the test has to edit play 0 in place. The saved
    // copy goes back at the end because the playbook outlives this test.
    DEFENSIVE_PLAY saved = book->plays[0];
    book->plays[0].formation = FORMATION_4_3;
    for (int i = 0; i < 11; ++i)
        book->plays[0].roles[i] = 0;
    // Three deep zones and two short zones, by the defenders' places from left to right.
    std::vector<std::pair<double, int>> by_x;
    for (int i = 0; i < 11; ++i) {
        double x, y;
        Get_Formation_Coordinate(FORMATION_4_3, i, &x, &y);
        by_x.push_back({x, i});
    }
    int deep[3] = {6, 7, 8}, short_zone[2] = {9, 10};
    for (int i : deep)
        book->plays[0].roles[i] = ROLE_DEEP_ZONE;
    for (int i : short_zone)
        book->plays[0].roles[i] = ROLE_SHORT_ZONE;
    std::vector<std::pair<double, double>> deep_points, short_points;
    for (int i = 0; i < 11; ++i) {
        // 99 is a marker no drop produces here: a defender without a zone must leave x untouched.
        double x = 99, y = 99;
        int zone = Get_Zone_Drop(0, 0, i, &x, &y);
        int role = book->plays[0].roles[i];
        // The return value is compared with a bool, so it has to be exactly 1 or 0, not just
        // non-zero.
        EXPECT_EQ(zone, role == ROLE_DEEP_ZONE || role == ROLE_SHORT_ZONE) << i;
        if (role == ROLE_DEEP_ZONE)
            deep_points.push_back({x, y});
        else if (role == ROLE_SHORT_ZONE)
            short_points.push_back({x, y});
        else
            EXPECT_EQ(x, 99);
    }
    // Slot order need not be left-to-right order. Sorting by x makes index 0 the leftmost drop.
    std::sort(deep_points.begin(), deep_points.end());
    std::sort(short_points.begin(), short_points.end());
    ASSERT_EQ(deep_points.size(), 3u);
    // The places fit n zones cutting 40 yards, from -20 to 20, into n + 1 equal gaps. Three zones
    // give 40 / 4 = 10, so -10, 0 and 10; two give 40 / 3 = 13.333, so -6.667 and 6.667. The
    // middle deep zone sits half a yard deeper than the outer two.
    EXPECT_NEAR(deep_points[0].first, -10, 1e-5);
    EXPECT_NEAR(deep_points[1].first, 0, 1e-5);
    EXPECT_NEAR(deep_points[2].first, 10, 1e-5);
    EXPECT_EQ(deep_points[0].second, 14.5);
    EXPECT_EQ(deep_points[1].second, 15);
    EXPECT_EQ(deep_points[2].second, 14.5);
    ASSERT_EQ(short_points.size(), 2u);
    EXPECT_NEAR(short_points[0].first, -6.667, 1e-3);
    EXPECT_NEAR(short_points[1].first, 6.667, 1e-3);
    EXPECT_EQ(short_points[0].second, 9);
    book->plays[0] = saved;
}

TEST(RouteShapes, BlockBarOfAPointIsAYardWideJustBelowIt) {
    Record rec;
    // Start and end are the same point, so the segment has no direction of its own; it must still
    // give two strokes, each half a yard to one side and 0.05 down.
    Add_Route_Segment(&rec.r, SEGMENT_BLOCK_MARK, 2, 3, 2, 3);
    auto lines = rec.Lines();
    ASSERT_EQ(lines.size(), 2u);
    Expect_Point(lines[0][0], 2, 3);
    Expect_Point(lines[0][1], 1.5, 2.95);
    Expect_Point(lines[1][0], 2, 3);
    Expect_Point(lines[1][1], 2.5, 2.95);
}

// The shape forks at (0, 4.1). After the left prong the pen has to return there without drawing,
// so the right prong opens a second line instead of continuing from (-1.4, 3.7).
TEST(RouteShapes, NoLineSegmentMovesNothingSoTheNextStartsWithAMove) {
    Record rec;
    Draw_Role_Shape(&rec.r, ROLE_PLUG_THE_GAP, 0, 5);
    auto lines = rec.Lines();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 3u);
    Expect_Point(lines[0][1], 0, 4.1);
    Expect_Point(lines[0][2], -1.4, 3.7);
    Expect_Point(lines[1][0], 0, 4.1);
    Expect_Point(lines[1][1], 1.4, 3.7);
}

TEST(RouteShapes, ArrowTipOnTheEndPointAndLineShortOfIt) {
    Record rec;
    Add_Route_Segment(&rec.r, SEGMENT_ARROW, 1, 0, 1, 10);
    auto lines = rec.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // With a head 0.8 long the line stops 0.667 short, at y 9.333, while the tip takes the exact
    // end point.
    Expect_Point(lines[0][1], 1, 10 - 0.8 / 1.2);
    Expect_Point(lines[1][0], 1, 10);
    EXPECT_NEAR(Arrow_Half_Width(lines[1]), 0.4, 1e-6);
}

TEST(RouteShapes, TopSemiIsAHalfEllipseAboveTheChord) {
    Record rec;
    Add_Route_Segment(&rec.r, SEGMENT_TOP_SEMI, 0, 0, 4, 0);
    // The stored arc is only control points, so it has to be flattened before its height can be
    // measured.
    agg::conv_curve<agg::path_storage> curve(rec.r.vertices);
    curve.rewind(0);
    // The starting values lie on the wrong side of the results, so a curve that yields no points
    // fails the checks.
    double x, y, top = -1, bottom = 1, x_at_top = 0;
    unsigned command;
    while (!agg::is_stop(command = curve.vertex(&x, &y))) {
        if (y > top)
            top = y, x_at_top = x;
        bottom = std::min(bottom, y);
    }
    EXPECT_NEAR(top, 4 / 3.5 * 1.15, 1e-3);
    EXPECT_NEAR(top, 1.3143, 1e-4);
    // The tolerance is loose because the highest flattened vertex need not fall exactly at the
    // chord's middle.
    EXPECT_NEAR(x_at_top, 2, 0.05);
    EXPECT_NEAR(bottom, 0, 1e-9);
}

TEST(RouteShapes, BackfieldArcStaysInsideTheView) {
    Record rec;
    rec.r.top = 14;
    rec.r.bottom = -9;
    Draw_Pass_Route(&rec.r, ROUTE_SWING, 1, 0, 1, -5);
    // No new path is opened first, so a head that is still pending is not measured, only what is
    // already in the vertices.
    agg::conv_curve<agg::path_storage> curve(rec.r.vertices);
    curve.rewind(0);
    double x, y, lowest = 0;
    while (!agg::is_stop(curve.vertex(&x, &y)))
        lowest = std::min(lowest, y);
    // This bound is -7.5 and the tighter of the two; the next, -8.5, ties the arc to the view's
    // bottom with half a yard to spare.
    EXPECT_GE(lowest, -4 - 3.5);
    EXPECT_GE(lowest, -9 + 0.5);
}

TEST(RouteShapes, InsaneLengthsAreRefused) {
    Logged_Lines log;
    Record rec;
    Add_Route_Segment(&rec.r, 0, 1, 0, 200001, 0);
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The segment is 200000 long and the number in the message is the square root of that.
    EXPECT_EQ(errors[0], "Refusing to add insane line length of: 447.213595");
    auto lines = rec.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 1u);  // the move stays, no line
}

// -1 and the two counts sit just outside the valid indexes. Points() places pending shapes first,
// so an empty result rules out stray arrow heads too.
TEST(RouteShapes, OutOfRangeRoutesAndRolesDrawNothing) {
    Record rec;
    Draw_Pass_Route(&rec.r, -1, 1, 0, 1, 0);
    Draw_Pass_Route(&rec.r, NUMBER_OF_ROUTES, 1, 0, 1, 0);
    Draw_Role_Shape(&rec.r, NUMBER_OF_ROLES, 1, 0);
    Draw_Role_Shape(&rec.r, -3, 1, 0);
    EXPECT_TRUE(rec.Points().empty());
}
