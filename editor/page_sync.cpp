#include "page_sync.h"

#include "text_rules.h"

namespace kvr {

namespace {

// A text field as a control shows it: fixed-width fields without their padding.
std::string FieldText(const TextRef& t) {
    if (t.fixed) return CleanText(t.Raw());
    return std::string(t.Raw());
}

}  // namespace

void CreateRows(const PageTable& table, ControlSurface& surface) {
    for (const PageRow& row : table.Rows())
        surface.Create(row, row.def->x, table.BlockTop(row) + row.def->y);
}

void RefreshRow(const PageRow& row, ControlSurface& surface, ChartDocument& doc, int region) {
    const RowDef& def = *row.def;
    if (!def.field) return;
    const FieldRef f = def.field(doc, region, row.instance);
    const double number = f.i ? static_cast<double>(*f.i) : f.d ? *f.d : 0.0;
    switch (def.kind) {
    case RowKind::Numeric:
    case RowKind::Real: surface.SetNumber(row.id, number); break;
    case RowKind::Text:
    case RowKind::MultiText: surface.SetText(row.id, f.t.buf ? FieldText(f.t) : std::string()); break;
    case RowKind::List:
    case RowKind::ColorList: surface.SelectValue(row.id, f.i ? *f.i : 0); break;
    case RowKind::TextList: surface.SelectText(row.id, f.t.buf ? CleanText(f.t.Raw()) : std::string()); break;
    case RowKind::Check: surface.SetChecked(row.id, f.i && *f.i == def.check.on); break;
    case RowKind::Radio: surface.SetChecked(row.id, f.i && *f.i == def.value); break;
    default: break;
    }
}

void ApplyRow(const PageRow& row, const ControlSurface& surface, ChartDocument& doc, int region) {
    const RowDef& def = *row.def;
    if (!def.field) return;
    const FieldRef f = def.field(doc, region, row.instance);
    switch (def.kind) {
    case RowKind::Numeric:
    case RowKind::Real:
        if (f.i) *f.i = ToInt32(surface.Number(row.id));
        if (f.d) *f.d = surface.Number(row.id);
        break;
    case RowKind::Text:
    case RowKind::MultiText:
        if (f.t.buf) f.t.Set(surface.Text(row.id));
        break;
    case RowKind::List:
    case RowKind::ColorList:
        if (f.i && surface.SelectedPosition(row.id) >= 0) *f.i = surface.SelectedValue(row.id);
        break;
    case RowKind::TextList:
        if (f.t.buf && surface.SelectedPosition(row.id) >= 0) f.t.Set(surface.SelectedText(row.id));
        break;
    case RowKind::Check:
        if (f.i) *f.i = surface.Checked(row.id) ? def.check.on : def.check.off;
        break;
    case RowKind::Radio:
        if (f.i && surface.Checked(row.id)) *f.i = def.value;
        break;
    default: break;
    }
}

void RefreshRows(const PageTable& table, ControlSurface& surface, ChartDocument& doc, int region,
                 const RowFilter& filter) {
    for (const PageRow& row : table.Rows())
        if (!filter || filter(row)) RefreshRow(row, surface, doc, region);
}

void ApplyRows(const PageTable& table, const ControlSurface& surface, ChartDocument& doc, int region,
               const RowFilter& filter) {
    for (const PageRow& row : table.Rows())
        if (!filter || filter(row)) ApplyRow(row, surface, doc, region);
}

bool IsTypedRow(const PageRow& row) {
    switch (row.def->kind) {
    case RowKind::Numeric:
    case RowKind::Real:
    case RowKind::Text:
    case RowKind::MultiText: return true;
    default: return false;
    }
}

}  // namespace kvr
