#include "platform/win32/PointListBinding.h"

#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "platform/win32/Text.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

class PointListBinding : public ControlBinding {
public:
    PointListBinding(const ControlDesc& desc, IDialogs& dialogs)
        : ControlBinding(desc, dialogs), model_(ModelOf<TPointList>(desc)) {}

    bool Notify(const NMHDR& header, LRESULT&) override {
        if (header.code != LVN_ITEMCHANGED || Mirroring())
            return false;
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
            model_.Select(ListView_GetNextItem(List(), -1, LVNI_SELECTED));
        return false;
    }

protected:
    void CreateWindows(HWND parent) override {
        HWND list = AddWindow(parent, WC_LISTVIEWW, "",
                              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | TabStop(),
                              WS_EX_CLIENTEDGE);
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        SetWindowSubclass(list, KeyProc, 0, reinterpret_cast<DWORD_PTR>(this));
        const auto& columns = Desc().Columns;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::wstring caption = Widen(columns[i].Caption);
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            column.fmt = LVCFMT_LEFT;
            column.cx = ScaleToDpi(columns[i].Width, Style().dpi);
            column.pszText = caption.data();
            ListView_InsertColumn(list, static_cast<int>(i), &column);
        }
    }

    void StyleChanged() override {
        const auto& columns = Desc().Columns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            ListView_SetColumnWidth(List(), static_cast<int>(i), ScaleToDpi(columns[i].Width, Style().dpi));
    }

    void MirrorValue() override {
        MirrorRows();
        const int wanted = model_.ItemIndex();
        if (ListView_GetNextItem(List(), -1, LVNI_SELECTED) == wanted)
            return;
        ListView_SetItemState(List(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (wanted >= 0) {
            ListView_SetItemState(List(), wanted, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(List(), wanted, FALSE);
        }
    }

private:
    HWND List() const { return Windows().front(); }

    // Delete, Ctrl+Up and Ctrl+Down go to the model instead of the list's own handling (Ctrl+arrows
    // would move its focus rectangle apart from the selection).
    static LRESULT CALLBACK KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self) {
        auto& binding = *reinterpret_cast<PointListBinding*>(self);
        if (message == WM_KEYDOWN) {
            const bool ctrl = GetKeyState(VK_CONTROL) < 0;
            const bool plain = !ctrl && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0;
            int key = -1;
            if (wParam == VK_DELETE && plain)
                key = static_cast<int>(TListKey::Delete);
            else if (wParam == VK_UP && ctrl)
                key = static_cast<int>(TListKey::MoveUp);
            else if (wParam == VK_DOWN && ctrl)
                key = static_cast<int>(TListKey::MoveDown);
            if (key >= 0) {
                Guarded(binding.Dialogs(), [&] { binding.model_.KeyDown(static_cast<TListKey>(key)); });
                return 0;
            }
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, KeyProc, id);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    // Rows are added or dropped at the end, and only the rows whose point changed are written again.
    void MirrorRows() {
        const std::vector<TListPoint>& points = model_.Points();
        if (points == shown_)
            return;
        HWND list = List();
        while (shown_.size() > points.size()) {
            ListView_DeleteItem(list, static_cast<int>(shown_.size()) - 1);
            shown_.pop_back();
        }
        for (std::size_t row = 0; row < points.size(); ++row) {
            if (row < shown_.size() && shown_[row] == points[row])
                continue;
            if (row >= shown_.size()) {
                LVITEMW item{};
                item.iItem = static_cast<int>(row);
                ListView_InsertItem(list, &item);
                shown_.push_back(points[row]);
            }
            const TListPoint& point = points[row];
            int column = 0;
            for (const std::int32_t value : {point.X, point.Y, point.Clicks}) {
                std::wstring text = std::to_wstring(value);
                ListView_SetItemText(list, static_cast<int>(row), column++, text.data());
            }
            shown_[row] = point;
        }
    }

    TPointList& model_;
    std::vector<TListPoint> shown_; // what the rows show
};

} // namespace

std::unique_ptr<ControlBinding> MakePointListBinding(const ControlDesc& desc, IDialogs& dialogs) {
    return std::make_unique<PointListBinding>(desc, dialogs);
}
