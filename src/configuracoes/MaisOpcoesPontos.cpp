// "Mais opções": the list of a click sequence, its buttons, and the fields that edit its selected row.
#include "configuracoes/MaisOpcoes.h"
#include "configuracoes/NumberFields.h"
#include "platform/Convert.h"
#include "settings/PointsText.h"
#include "settings/Texts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr NumberRule kCoordinateRule{PointLimits::MostCoordinate,  Txt::MaxCoordinate,  "32767", 6,
                                     PointLimits::LeastCoordinate, &Txt::MinCoordinate, "-32768"};
constexpr NumberRule kClicksRule{
    PointLimits::MostClicks, Txt::MaxPointClicks, "9999", 4, 1, &Txt::MinPointClicks, "1", "1"};

std::int32_t Coordinate(std::int32_t value) {
    return std::clamp(value, PointLimits::LeastCoordinate, PointLimits::MostCoordinate);
}

} // namespace

void TfrmMaisOpcoes::WirePointList() {
    struct Field {
        TEdit& field;
        std::int32_t TListPoint::*part;
        const NumberRule& rule;
    };
    for (const Field& f : {Field{edtPontoX, &TListPoint::X, kCoordinateRule},
                           Field{edtPontoY, &TListPoint::Y, kCoordinateRule},
                           Field{edtPontoCliques, &TListPoint::Clicks, kClicksRule}}) {
        WireNumberField(f.field, f.rule, dialogs_);
        f.field.OnChange = [this, check = std::move(f.field.OnChange), f] {
            check();
            EditSelectedPoint(f.part, f.field, f.rule);
        };
    }
    lvPontos.OnSelect = [this] { ShowSelectedPoint(); };
    lvPontos.OnKey = [this](TListKey key) { lvPontosKey(key); };
    bbtCapturar.OnClick = [this] { bbtCapturarClick(); };
    bbtAdicionar.OnClick = [this] { bbtAdicionarClick(); };
    bbtRemover.OnClick = [this] { ClickRowButton(bbtRemover, &TfrmMaisOpcoes::bbtRemoverClick); };
    bbtSubir.OnClick = [this] { ClickRowButton(bbtSubir, &TfrmMaisOpcoes::bbtSubirClick); };
    bbtDescer.OnClick = [this] { ClickRowButton(bbtDescer, &TfrmMaisOpcoes::bbtDescerClick); };
}

void TfrmMaisOpcoes::lvPontosKey(TListKey key) {
    switch (key) {
    case TListKey::Delete:
        return ClickRowButton(bbtRemover, &TfrmMaisOpcoes::bbtRemoverClick);
    case TListKey::MoveUp:
        return ClickRowButton(bbtSubir, &TfrmMaisOpcoes::bbtSubirClick);
    case TListKey::MoveDown:
        return ClickRowButton(bbtDescer, &TfrmMaisOpcoes::bbtDescerClick);
    }
}

// A disabled button keeps the focus it had and takes no key: the list, whose row the buttons act on,
// takes it instead.
void TfrmMaisOpcoes::ClickRowButton(TButton& button, void (TfrmMaisOpcoes::*action)()) {
    if (!button.Enabled())
        return;
    (this->*action)();
    if (!button.Enabled())
        lvPontos.SetFocus();
}

bool TfrmMaisOpcoes::InsertPoint(TListPoint point) {
    std::vector<TListPoint> points = lvPontos.Points();
    if (points.size() >= PointLimits::MostPoints) {
        dialogs_.ShowMessage(Tr(Txt::PointListFull));
        return false;
    }
    const int selected = lvPontos.ItemIndex();
    const int index = selected >= 0 ? selected + 1 : static_cast<int>(points.size());
    points.insert(points.begin() + index, point);
    ShowPoints(std::move(points), index);
    return true;
}

void TfrmMaisOpcoes::bbtCapturarClick() {
    if (lvPontos.Points().size() >= PointLimits::MostPoints) {
        dialogs_.ShowMessage(Tr(Txt::PointListFull));
        return;
    }
    const std::optional<TPoint> picked =
        dialogs_.CapturePoint(*this, ckbPontosNaJanela.Checked(),
                              {Tr(ckbPontosNaJanela.Checked() ? Txt::CaptureInWindow : Txt::CaptureOnScreen),
                               Tr(Txt::CaptureInstruction)});
    if (picked)
        (void)InsertPoint({Coordinate(picked->X), Coordinate(picked->Y), 1});
}

void TfrmMaisOpcoes::bbtAdicionarClick() {
    if (InsertPoint({0, 0, 1}))
        edtPontoX.SetFocus();
}

void TfrmMaisOpcoes::bbtRemoverClick() {
    const int index = lvPontos.ItemIndex();
    if (index < 0)
        return;
    std::vector<TListPoint> points = lvPontos.Points();
    points.erase(points.begin() + index);
    const int last = static_cast<int>(points.size()) - 1;
    ShowPoints(std::move(points), std::min(index, last));
}

void TfrmMaisOpcoes::bbtSubirClick() {
    const int index = lvPontos.ItemIndex();
    if (index < 1)
        return;
    std::vector<TListPoint> points = lvPontos.Points();
    std::swap(points[static_cast<std::size_t>(index) - 1], points[static_cast<std::size_t>(index)]);
    ShowPoints(std::move(points), index - 1);
}

void TfrmMaisOpcoes::bbtDescerClick() {
    const int index = lvPontos.ItemIndex();
    std::vector<TListPoint> points = lvPontos.Points();
    if (index < 0 || index + 1 >= static_cast<int>(points.size()))
        return;
    std::swap(points[static_cast<std::size_t>(index)], points[static_cast<std::size_t>(index) + 1]);
    ShowPoints(std::move(points), index + 1);
}

void TfrmMaisOpcoes::EditSelectedPoint(std::int32_t TListPoint::*part, const TEdit& field,
                                       const NumberRule& rule) {
    const int index = lvPontos.ItemIndex();
    const std::string& text = field.Text();
    if (index < 0 || text.empty() || text == "-")
        return;
    const std::int32_t value = StrToInt(text);
    if (value < rule.least || value > rule.most)
        return;
    std::vector<TListPoint> points = lvPontos.Points();
    points[static_cast<std::size_t>(index)].*part = value;
    lvPontos.SetPoints(std::move(points));
}

void TfrmMaisOpcoes::ShowPoints(std::vector<TListPoint> points, int index) {
    lvPontos.SetPoints(std::move(points));
    lvPontos.SetItemIndex(index);
    ShowSelectedPoint();
}

void TfrmMaisOpcoes::ShowSelectedPoint() {
    const int index = lvPontos.ItemIndex();
    const int count = static_cast<int>(lvPontos.Points().size());
    const bool selected = index >= 0;
    const TListPoint point = selected ? lvPontos.Points()[static_cast<std::size_t>(index)] : TListPoint{};
    const std::pair<TEdit*, TLabel*> fields[] = {
        {&edtPontoX, &lblPontoX}, {&edtPontoY, &lblPontoY}, {&edtPontoCliques, &lblPontoCliques}};
    const std::int32_t values[] = {point.X, point.Y, point.Clicks};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        fields[i].first->SetText(selected ? IntToStr(values[i]) : "");
        fields[i].first->SetEnabled(selected);
        fields[i].second->SetEnabled(selected);
    }
    bbtRemover.SetEnabled(selected);
    bbtSubir.SetEnabled(index > 0);
    bbtDescer.SetEnabled(selected && index + 1 < count);
}
