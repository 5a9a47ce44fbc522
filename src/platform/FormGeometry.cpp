#include "platform/FormGeometry.h"

#include "platform/Errors.h"
#include "platform/Scale.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

struct Tree {
    std::vector<std::size_t> top;                   // children of the form, in layout order
    std::vector<std::vector<std::size_t>> children; // children of each control, in layout order
};

Tree BuildTree(const FormLayout& layout) {
    Tree tree;
    tree.children.resize(layout.Controls.size());
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
        const std::string& parent = layout.Controls[i].Parent;
        if (parent.empty()) {
            tree.top.push_back(i);
            continue;
        }
        auto found = std::find_if(layout.Controls.begin(), layout.Controls.end(),
                                  [&](const ControlDesc& c) { return c.Name == parent; });
        if (found == layout.Controls.end())
            throw Exception("Control '" + layout.Controls[i].Name + "' has no parent '" + parent + "'");
        tree.children[static_cast<std::size_t>(found - layout.Controls.begin())].push_back(i);
    }
    return tree;
}

// The part of a container that aligned children share: inside a panel's one-pixel bevel, below a group
// box's caption.
TRect InnerArea(const ControlDesc& container, const TRect& r, int dpi) {
    switch (container.Kind) {
    case ControlKind::Panel:
        return {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
        return {r.Left + 1, r.Top + std::abs(FontHeight(container.Font, dpi)) + 2, r.Right - 1, r.Bottom - 1};
    default:
        return r;
    }
}

void PlaceChildren(const FormLayout& layout, const Tree& tree, const std::vector<std::size_t>& children,
                   TPoint origin, TRect area, int dpi, std::vector<TRect>& out) {
    const auto scale = [dpi](int length) { return ScaleToDpi(length, dpi); };
    for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Client, TAlign::None}) {
        for (std::size_t i : children) {
            const ControlDesc& c = layout.Controls[i];
            if (c.Align != pass)
                continue;
            TRect& r = out[i];
            switch (pass) {
            case TAlign::Top:
                r = {area.Left, area.Top, area.Right, area.Top + scale(c.Height)};
                area.Top = r.Bottom;
                break;
            case TAlign::Bottom:
                r = {area.Left, area.Bottom - scale(c.Height), area.Right, area.Bottom};
                area.Bottom = r.Top;
                break;
            case TAlign::Client:
                r = area;
                break;
            case TAlign::None:
                r = {origin.X + scale(c.Left), origin.Y + scale(c.Top), origin.X + scale(c.Left + c.Width),
                     origin.Y + scale(c.Top + c.Height)};
                break;
            }
            PlaceChildren(layout, tree, tree.children[i], {r.Left, r.Top}, InnerArea(c, r, dpi), dpi, out);
        }
    }
}

void Shift(const Tree& tree, std::size_t i, int dx, std::vector<TRect>& rects) {
    rects[i].Left += dx;
    rects[i].Right += dx;
    for (std::size_t child : tree.children[i])
        Shift(tree, child, dx, rects);
}

bool SideBySide(const TRect& a, const TRect& b) {
    return a.Top < b.Bottom && b.Top < a.Bottom;
}

// Siblings from left to right: each first moves clear of those on its left that grew or moved, then grows.
void MakeRoomAmong(const FormLayout& layout, const Tree& tree, std::vector<std::size_t> siblings,
                   std::vector<TRect>& rects, const std::vector<int>& wanted, int gap) {
    std::erase_if(siblings, [&](std::size_t i) { return layout.Controls[i].Align != TAlign::None; });
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return rects[a].Left < rects[b].Left; });
    const std::vector<TRect> placed = rects;
    for (std::size_t k = 0; k < siblings.size(); ++k) {
        const std::size_t j = siblings[k];
        int left = rects[j].Left;
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t i = siblings[m];
            if (placed[i].Right <= placed[j].Left && SideBySide(placed[i], placed[j]))
                left = std::max(left, rects[i].Right + std::min(placed[j].Left - placed[i].Right, gap));
        }
        if (left > rects[j].Left)
            Shift(tree, j, left - rects[j].Left, rects);
        rects[j].Right = std::max(rects[j].Right, rects[j].Left + wanted[j]);
    }
}

// Parents first, so that a container that moves takes its content along before the content makes room.
void MakeRoomWithin(const FormLayout& layout, const Tree& tree, const std::vector<std::size_t>& siblings,
                    std::vector<TRect>& rects, const std::vector<int>& wanted, int gap) {
    MakeRoomAmong(layout, tree, siblings, rects, wanted, gap);
    for (std::size_t i : siblings)
        MakeRoomWithin(layout, tree, tree.children[i], rects, wanted, gap);
}

int TabKey(const FormLayout& layout, const Tree& tree, std::size_t i) {
    if (layout.Controls[i].TabOrder >= 0)
        return layout.Controls[i].TabOrder;
    int key = INT_MAX;
    for (std::size_t child : tree.children[i])
        key = std::min(key, TabKey(layout, tree, child));
    return key;
}

// A control that takes no focus and holds none (a label) goes just before the one that follows it in the
// layout: a screen reader names a field after the label made just before it.
void AppendInTabOrder(const FormLayout& layout, const Tree& tree, std::vector<std::size_t> siblings,
                      std::vector<std::size_t>& out) {
    std::vector<int> keys(layout.Controls.size(), INT_MAX);
    int next = INT_MAX;
    for (auto i = siblings.rbegin(); i != siblings.rend(); ++i) {
        const int own = TabKey(layout, tree, *i);
        const bool leaf = tree.children[*i].empty();
        keys[*i] = own == INT_MAX && leaf ? next : own;
        if (own != INT_MAX)
            next = own;
    }
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (std::size_t i : siblings) {
        out.push_back(i);
        AppendInTabOrder(layout, tree, tree.children[i], out);
    }
}

} // namespace

int ScaleToDpi(int length, int dpi) {
    return ScaleRounded(length, dpi, DesignDpi);
}

int FontHeight(const TFont& font, int dpi) {
    constexpr int PointsPerInch = 72;
    return -ScaleRounded(font.Size, dpi, PointsPerInch);
}

int PictureSize(int dpi) {
    const int wanted = ScaleToDpi(16, dpi);
    int size = 16;
    for (int drawn : {20, 24, 32})
        if (drawn <= wanted)
            size = drawn;
    return size;
}

std::vector<TRect> PlaceControls(const FormLayout& layout, int clientWidth, int clientHeight, int dpi) {
    const Tree tree = BuildTree(layout);
    std::vector<TRect> out(layout.Controls.size());
    PlaceChildren(layout, tree, tree.top, {0, 0}, {0, 0, clientWidth, clientHeight}, dpi, out);
    return out;
}

void MakeRoom(const FormLayout& layout, std::vector<TRect>& rects, const std::vector<int>& wanted, int gap) {
    const Tree tree = BuildTree(layout);
    MakeRoomWithin(layout, tree, tree.top, rects, wanted, gap);
}

std::vector<std::size_t> TabSequence(const FormLayout& layout) {
    const Tree tree = BuildTree(layout);
    std::vector<std::size_t> out;
    AppendInTabOrder(layout, tree, tree.top, out);
    return out;
}

std::vector<std::string> AccessibleNames(const FormLayout& layout) {
    std::vector<std::string> names(layout.Controls.size());
    const ControlDesc* before = nullptr; // the window made just before, frames and panels aside
    for (std::size_t i : TabSequence(layout)) {
        const ControlDesc& c = layout.Controls[i];
        if (c.Kind == ControlKind::GroupBox || c.Kind == ControlKind::Panel)
            continue;
        const bool field = c.Kind == ControlKind::Edit || c.Kind == ControlKind::HotKey ||
                           c.Kind == ControlKind::PointList || c.Kind == ControlKind::ListBox;
        if (!c.AccessibleName.empty())
            names[i] = c.AccessibleName;
        else if (field && before && before->Kind == ControlKind::Label)
            names[i] = before->Caption;
        before = &c;
    }
    return names;
}
