#include "platform/FormGeometry.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

ControlDesc Desc(ControlKind kind, std::string name, std::string parent, TBounds box,
                 TAlign align = TAlign::None, int tabOrder = -1) {
    ControlDesc d = PlaceControl(kind, std::move(name), std::move(parent), box, nullptr);
    d.Align = align;
    d.TabOrder = tabOrder;
    return d;
}

std::vector<std::string> Names(const FormLayout& layout, const std::vector<std::size_t>& order) {
    std::vector<std::string> out;
    for (std::size_t i : order)
        out.push_back(layout.Controls[i].Name);
    return out;
}

} // namespace

// A client-aligned panel with a bevel, a status line docked to its bottom, a control at a fixed place.
TEST(FormGeometry, PanelFillsTheFormAndDocksWithinItsBevel) {
    FormLayout layout;
    layout.Controls = {
        Desc(ControlKind::Label, "status", "panel", {0, 0, 10, 16}, TAlign::Bottom),
        Desc(ControlKind::Panel, "panel", "", {0, 0, 50, 50}, TAlign::Client),
        Desc(ControlKind::BitButton, "button", "panel", {16, 96, 57, 25}),
    };
    const auto rects = PlaceControls(layout, 288, 142, 96);
    EXPECT_EQ(rects[1], (TRect{0, 0, 288, 142}));
    EXPECT_EQ(rects[0], (TRect{1, 125, 287, 141}));
    EXPECT_EQ(rects[2], (TRect{16, 96, 73, 121}));
}

// Group boxes stacked from the top and one docked at the bottom, with positions nested two deep.
TEST(FormGeometry, StacksAlignedBoxesAndOffsetsNestedControls) {
    FormLayout layout;
    layout.Controls = {
        Desc(ControlKind::GroupBox, "g1", "", {0, 0, 0, 73}, TAlign::Top),
        Desc(ControlKind::GroupBox, "g4", "", {0, 0, 0, 58}, TAlign::Bottom),
        Desc(ControlKind::GroupBox, "g2", "", {0, 999, 0, 160}, TAlign::Top),
        Desc(ControlKind::GroupBox, "g5", "g2", {472, 48, 105, 57}),
        Desc(ControlKind::Edit, "edit", "g5", {16, 24, 65, 21}),
        Desc(ControlKind::BitButton, "ok", "g4", {16, 24, 75, 25}),
    };
    const auto rects = PlaceControls(layout, 631, 400, 96);
    EXPECT_EQ(rects[0], (TRect{0, 0, 631, 73}));
    EXPECT_EQ(rects[2], (TRect{0, 73, 631, 233}));
    EXPECT_EQ(rects[1], (TRect{0, 342, 631, 400}));
    EXPECT_EQ(rects[3], (TRect{472, 121, 577, 178}));
    EXPECT_EQ(rects[4], (TRect{488, 145, 553, 166}));
    EXPECT_EQ(rects[5], (TRect{16, 366, 91, 391}));
}

TEST(FormGeometry, KeyboardOrderFollowsTabOrderAndEntersContainersInPlace) {
    FormLayout layout;
    layout.Controls = {
        Desc(ControlKind::GroupBox, "box", "", {}, TAlign::None),
        Desc(ControlKind::CheckBox, "late", "", {}, TAlign::None, 9),
        Desc(ControlKind::Label, "caption", "box", {}),
        Desc(ControlKind::Edit, "second", "box", {}, TAlign::None, 5),
        Desc(ControlKind::Edit, "first", "box", {}, TAlign::None, 2),
        Desc(ControlKind::BitButton, "early", "", {}, TAlign::None, 1),
        Desc(ControlKind::GroupBox, "empty", "", {}),
    };
    EXPECT_EQ(Names(layout, TabSequence(layout)),
              (std::vector<std::string>{"early", "box", "first", "caption", "second", "late", "empty"}));
}

TEST(FormGeometry, RefusesAControlWhoseParentIsMissing) {
    FormLayout layout;
    layout.Controls = {Desc(ControlKind::Edit, "orphan", "nowhere", {})};
    EXPECT_THROW(PlaceControls(layout, 10, 10, 96), Exception);
    EXPECT_THROW(TabSequence(layout), Exception);
}

// Button pictures come in four drawn sizes; each DPI takes the largest that fits 16 px scaled.
TEST(FormGeometry, PicturesTakeTheLargestDrawnSizeThatFits) {
    const std::pair<int, int> cases[] = {{96, 16},  {110, 16}, {120, 20}, {144, 24},
                                         {168, 24}, {192, 32}, {288, 32}, {72, 16}};
    for (const auto& [dpi, size] : cases)
        EXPECT_EQ(PictureSize(dpi), size) << dpi;
}

// A row of buttons whose first one's words grew, a label with room to spare beside it, a control on the
// row below, an aligned status line, and a frame that moves with its content.
TEST(FormGeometry, LongerWordsGrowTheirControlAndMoveOnlyTheNeighboursInTheirWay) {
    FormLayout layout;
    layout.Controls = {
        Desc(ControlKind::Panel, "panel", "", {0, 0, 288, 142}, TAlign::Client),
        Desc(ControlKind::BitButton, "settings", "panel", {16, 96, 57, 25}),
        Desc(ControlKind::BitButton, "exit", "panel", {80, 96, 57, 25}),
        Desc(ControlKind::GroupBox, "frame", "panel", {144, 96, 100, 25}),
        Desc(ControlKind::Edit, "inside", "frame", {10, 2, 40, 20}),
        Desc(ControlKind::Label, "left", "panel", {16, 43, 77, 13}),
        Desc(ControlKind::Label, "right", "panel", {104, 43, 62, 13}),
        Desc(ControlKind::HotKey, "below", "panel", {16, 64, 60, 19}),
        Desc(ControlKind::Label, "status", "panel", {0, 0, 0, 16}, TAlign::Bottom),
    };
    std::vector<TRect> rects = PlaceControls(layout, 288, 142, 96);
    const std::vector<TRect> placed = rects;
    std::vector<int> wanted(layout.Controls.size(), 0);
    wanted[1] = 66;  // 9 more than the button
    wanted[5] = 84;  // 7 more than the label, which had 11 to spare
    wanted[7] = 70;  // the hotkey field below grows, alone on its row
    wanted[8] = 400; // aligned: its parent decides its width

    MakeRoom(layout, rects, wanted, 4);

    EXPECT_EQ(rects[1], (TRect{16, 96, 82, 121}));
    EXPECT_EQ(rects[2], (TRect{86, 96, 143, 121})) << "moved to keep 4 of its 7 pixels";
    EXPECT_EQ(rects[3], (TRect{147, 96, 247, 121})) << "pushed on in turn";
    EXPECT_EQ(rects[4], (TRect{157, 98, 197, 118})) << "the frame's content moves with it";
    EXPECT_EQ(rects[5], (TRect{16, 43, 100, 56}));
    EXPECT_EQ(rects[6], placed[6]) << "4 pixels from the grown label: left in place";
    EXPECT_EQ(rects[7], (TRect{16, 64, 86, 83}));
    EXPECT_EQ(rects[8], placed[8]);
    EXPECT_EQ(rects[0], placed[0]);
}
