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
              (std::vector<std::string>{"early", "box", "first", "second", "caption", "late", "empty"}));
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
