/*
 * Turns mouse input on the 2D plan into edits of the storey's walls, which live in the dialog's
 * data and not here. Graph events go to the wall tools only while WallToolsApply holds; otherwise
 * the base class handles them. One of five mode flags says what a click means, while
 * m_bFirstPending, m_nChangeState and m_nSelectedWall carry a gesture from one event to the next.
 * A finished edit updates the wall lengths before the page's grid is refilled and the plan drawn
 * again. The constructor registers the preview with the data and the storey page, and the
 * destructor takes both back.
 */
#include "modules/tramvel/shell/tramvel_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/win/format.h"

namespace {

// The order is shared by position with kWallButtonTexts, m_wallButtons, the modes array in
// OnWallButton and the index tests in ShowSelectedTab, so a button can only be moved or added in
// all of them together.
constexpr int kWallButtons[] = {CTramvelPreview::kWallInput, CTramvelPreview::kWallDelete,
                                CTramvelPreview::kWallThickness, CTramvelPreview::kWallChange,
                                CTramvelPreview::kWallNumber};
constexpr const char* kWallButtonTexts[] = {"Wand eingeben", "Wand löschen", "Wandstärke def.", "Wand ändern",
                                            "Wandnr. versch."};

std::string PreviewTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "tramvelpreview", text);
}

// Writes a graph point into a wall's coordinate pair, so 250 becomes 2.5. The parsers are read
// before the assignments and set again after them, so that both fields keep the parser they had
// whatever the assignment does to it.
void SetPoint(CDouble& x, CDouble& y, double gx, double gy) {
    // graph coordinates are cm, the wall keeps m
    CZEVParser* px = x.m_pParser;
    CZEVParser* py = y.m_pParser;
    x = gx / 100;
    y = gy / 100;
    x.SetParser(px);
    y.SetParser(py);
}

}  // namespace

// Rounds to the nearest multiple of the raster, with halves going up: at raster 5, 12.5 gives 15
// and -12.5 gives -10. The negated comparison also catches a NaN raster; such input returns v
// unchanged instead of dividing by it.
double SnapToRaster(double v, double raster) {
    if (!(raster > 0) || !std::isfinite(raster) || !std::isfinite(v)) return v;
    return std::floor(v / raster + 0.5) * raster;
}

CTramvelPreview::CTramvelPreview(CHolzDlg& dialog) : CModulePreview(dialog, "tramvelpreview") {
    dialog.m_data.SetPreview(this);
    // StoreyPage is null until the dialog's pages are built, and then no viewer is attached here.
    if (CT2Gesch* page = dialog.StoreyPage()) page->AttachViewer(*this);
}

// Hiding the page ends all five modes, including changing and numbering, which ShowSelectedTab
// alone would leave on. The flags are cleared first because ShowSelectedTab sets the buttons from
// them.
void CTramvelPreview::StoreyPageShown(bool shown) {
    m_bStoreyPageShown = shown;
    if (!shown) m_bInput = m_bDelete = m_bThickness = m_bChange = m_bNumber = false;
    if (GetSafeHwnd()) ShowSelectedTab();
}

CTramvelPreview::~CTramvelPreview() {
    if (CT2Gesch* page = StoreyPage()) page->DetachViewer();
    // the module objects must not draw into graphs that are gone
    if (auto* dialog = static_cast<CHolzDlg*>(Dialog()); dialog && dialog->m_data.m_pPreview == this)
        dialog->m_data.SetPreview(nullptr);
}

const CRuntimeClass* CTramvelPreview::GetThisClass() {
    static const CRuntimeClass c{"CTramvelPreview", CModulePreview::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTramvelPreview::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CTramvelPreview::GetMessageMap() const {
    const MessageMap* base = CModulePreview::GetMessageMap();
    // Built once, on the first call, and chained to the base map. Each button's lambda holds its
    // own copy of the id, which lets the five share one handler.
    static const MessageMap map = [base] {
        MessageMap m{base,
                     {OnCommandEntry<CTramvelPreview>(kRasterEdit, &CTramvelPreview::OnRasterKillFocus,
                                                      EN_KILLFOCUS)}};
        for (const int id : kWallButtons)
            m.entries.push_back(ClickEntry<CTramvelPreview>(
                id, [id](CTramvelPreview& preview) { preview.OnWallButton(id); }));
        return m;
    }();
    return &map;
}

// Dereferences the dialog without a test, so callers must first know that Dialog() is not null, as
// Storey and StoreyPage check.
CHolzDlg& CTramvelPreview::Holz() const {
    return *static_cast<CHolzDlg*>(Dialog());
}

// Null when there is no dialog or another module is being edited; the mouse and button handlers
// use this as their guard. The object belongs to the dialog's data.
CT2* CTramvelPreview::Storey() const {
    return Dialog() && Holz().m_data.m_strModuleName == "T2" ? &Holz().m_data.m_T2 : nullptr;
}

CT2Gesch* CTramvelPreview::StoreyPage() const {
    return Dialog() ? Holz().StoreyPage() : nullptr;
}

bool CTramvelPreview::WallToolsApply() const {
    const CT2Gesch* page = StoreyPage();
    return Storey() && page && page->IsShown() && m_bStoreyPageShown;
}

BOOL CTramvelPreview::OnInitDialog() {
    // the tools exist before the first view is chosen
    const int top = 4;
    // These positions are provisional: the controls are created without WS_VISIBLE, and
    // ShowWallTools places them before it shows them.
    int x = 220;
    for (std::size_t i = 0; i < m_wallButtons.size(); ++i) {
        const RECT r{x, top, x + 96, top + 22};
        m_wallButtons[i].Create(PreviewTr(kWallButtonTexts[i]),
                                WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE, r, this,
                                static_cast<UINT>(kWallButtons[i]));
        x += 100;
    }
    m_rasterLabel.Create(PreviewTr("Raster [cm]:"), WS_CHILD, RECT{x + 4, top + 4, x + 74, top + 20}, this,
                         kRasterLabel);
    m_rasterEdit.Create(WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                        RECT{x + 76, top, x + 126, top + 22}, this, kRasterEdit);
    m_dRaster = 5.0;
    m_rasterEdit.SetWindowText(Format("%g", m_dRaster));
    return CModulePreview::OnInitDialog();
}

void CTramvelPreview::ShowWallTools(bool shown) {
    if (shown) {
        // a row along the bottom of the plan, where the drawing leaves room
        RECT client{};
        ::GetClientRect(GetSafeHwnd(), &client);
        // The row sits 34 above the lower edge but never higher than 30: a client height of 400
        // gives 366, one of 50 gives 30.
        const int top = std::max(static_cast<int>(client.bottom) - 34, 30);
        int x = 12;
        for (CButton& button : m_wallButtons) {
            button.MoveWindow(x, top, 90, 22);
            x += 94;
        }
        m_rasterLabel.MoveWindow(x + 2, top + 4, 66, 16);
        m_rasterEdit.MoveWindow(x + 68, top, 40, 22);
    }
    for (CButton& button : m_wallButtons) {
        if (!button.GetSafeHwnd()) continue;
        button.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // Only the button's look is reset here; the mode flags stay as they are, so changing or
        // numbering can return with the plan.
        if (!shown) button.SetCheck(BST_UNCHECKED);
    }
    for (CWnd* control : {static_cast<CWnd*>(&m_rasterLabel), static_cast<CWnd*>(&m_rasterEdit)})
        if (control->GetSafeHwnd()) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_graph2D.EnableInput(shown ? TRUE : FALSE);
    // the plan draws its walls under their numbers without marking them pickable: while the
    // tools show, every element with a number is
    m_graph2D.SetSelectMode(shown ? 1 : 0);
}

void CTramvelPreview::ShowSelectedTab() {
    // a view chosen anew ends drawing, deleting and choosing depths; moving stays
    m_bInput = m_bDelete = m_bThickness = false;
    // True means that the next click starts a gesture, in drawing the first point of a wall.
    m_bFirstPending = true;
    if (Dialog()) Holz().m_data.MarkPreviewShown();
    CModulePreview::ShowSelectedTab();
    const bool tools = WallToolsApply() && m_tab.GetSafeHwnd() && m_tab.GetCurSel() == kView2D;
    ShowWallTools(tools);
    if (tools) {
        for (std::size_t i = 0; i < m_wallButtons.size(); ++i) {
            const bool on = (i == 0 && m_bInput) || (i == 1 && m_bDelete) || (i == 2 && m_bThickness) ||
                            (i == 3 && m_bChange) || (i == 4 && m_bNumber);
            m_wallButtons[i].SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void CTramvelPreview::OnRasterKillFocus() {
    std::string text;
    m_rasterEdit.GetWindowText(text);
    // A decimal comma is accepted, so "2,5" is read as 2.5.
    for (char& c : text)
        if (c == ',') c = '.';
    char* end = nullptr;
    // Only the leading number counts, so "10 cm" gives 10. Where no number is found, end stays at
    // the start of the text and the old raster is written back to the field.
    const double raster = std::strtod(text.c_str(), &end);
    // a raster that is no positive number keeps the one before
    if (end != text.c_str() && std::isfinite(raster) && raster > 0)
        m_dRaster = raster;
    else
        m_rasterEdit.SetWindowText(Format("%g", m_dRaster));
}

// Replaces the rubber band by one of zero length at the origin.
void CTramvelPreview::ClearRubberLine() {
    m_graph2D.SetRubberBand(0, 0, 0, 0, 0, 0);
}

void CTramvelPreview::RefillAndRedraw() {
    if (CT2Gesch* page = StoreyPage()) page->Refill();
    if (CT2* st = Storey()) st->Draw(0);
}

// Toggles one mode. Switching it on clears the other four, so at most one is active; switching it
// off also drops what its gesture had left open.
void CTramvelPreview::OnWallButton(int id) {
    CT2* st = Storey();
    if (!st) return;
    bool* modes[] = {&m_bInput, &m_bDelete, &m_bThickness, &m_bChange, &m_bNumber};
    int index = 0;
    while (index < 5 && kWallButtons[index] != id) ++index;
    if (index == 5) return;
    bool& mode = *modes[index];
    if (mode) {
        // switched off
        mode = false;
        if (id == kWallInput) {
            // a wall begun and not finished goes again
            if (!m_bFirstPending && st->WallCount() >= 1) {
                // The unfinished wall is the last one, because OnGraph2DClick appends it or uses
                // the single empty wall.
                st->RemoveWall(st->WallCount());
                RefillAndRedraw();
            }
            m_bFirstPending = true;
            ClearRubberLine();
        } else if (id == kWallChange) {
            m_nChangeState = 0;
            m_nSelectedWall = 0;
            m_bFirstPending = true;
            st->Draw(0);
        } else if (id == kWallNumber) {
            m_nSelectedWall = 0;
            ClearRubberLine();
            st->Draw(0);
        }
    } else {
        for (bool* other : modes) *other = false;
        mode = true;
        if (id == kWallDelete || id == kWallThickness || id == kWallChange) m_bFirstPending = true;
        if (id == kWallChange || id == kWallNumber) st->Draw(0);
    }
    // The auto check boxes toggle themselves on a click, so all are set again from the flags; this
    // releases the button of the mode just replaced.
    for (std::size_t i = 0; i < m_wallButtons.size(); ++i)
        if (m_wallButtons[i].GetSafeHwnd())
            m_wallButtons[i].SetCheck(*modes[i] ? BST_CHECKED : BST_UNCHECKED);
}

void CTramvelPreview::OnGraph2DEvent(const GraphEvent& event) {
    if (!WallToolsApply()) {
        CModulePreview::OnGraph2DEvent(event);
        return;
    }
    if (event.id == kGraphEventPick) OnGraph2DPick(static_cast<int>(event.value));
    if (event.id == kGraphEventClick) OnGraph2DClick(event.x, event.y);
    if (event.id == kGraphEventMouseMove) OnGraph2DMouseMove(event.x, event.y);
}

// A wall's pick code is 100 plus its number, so 103 means wall 3. Deleting and choosing depths
// consume the pick here and stay on for the next wall; other modes go on to OnStoreyPick.
void CTramvelPreview::OnGraph2DPick(int code) {
    CT2* st = Storey();
    if (!st) return;
    const int wall = code - 100;
    if (m_bDelete) {
        if (code <= 100 || wall > st->WallCount()) return;
        if (AfxMessageBox(PreviewTr("Sind sie sicher, dass Sie diese Wand löschen wollen?"), MB_YESNO) !=
            IDYES)
            return;
        st->RemoveWall(wall);
        RefillAndRedraw();
        return;
    }
    if (m_bThickness) {
        if (code <= 100 || wall > st->WallCount()) return;
        if (CT2Gesch* page = StoreyPage()) page->m_walls.GotoCell(wall, CT2GeschGrid::kTiefe);
        return;
    }
    OnStoreyPick(code);
}

// Sorts a pick by its code: below 100 a sketch dimension, 101 to 1000 a wall, above 1000 an end of
// the wall already selected. Code 100 itself does nothing.
void CTramvelPreview::OnStoreyPick(int code) {
    CT2* st = Storey();
    CT2Gesch* page = StoreyPage();
    // drawing and deleting take their own clicks
    if (!st || m_bInput || m_bDelete) return;
    if (code < 100) {
        Holz().OnStoreySketchPick(code);
        return;
    }
    // the plan answers only beside its page
    if (!page || !page->IsShown()) return;
    if (code > 100 && code <= 1000) {
        const int wall = code - 100;
        if (wall > st->WallCount()) return;
        if (m_bChange) {
            // State 1 means a wall is chosen but neither of its ends yet; states 2 and 3 follow
            // from a second pick.
            m_nChangeState = 1;
            m_nSelectedWall = wall;
            st->Draw(0);
        } else if (m_bNumber) {
            m_nSelectedWall = wall;
            st->Draw(0);
        } else {
            page->m_walls.GotoCell(wall, CT2GeschGrid::kXA);
        }
    } else if (code > 1000) {
        // Odd codes take the start point and even ones the end point: 1001 gives state 2, 1002
        // gives state 3. The code does not change m_nSelectedWall.
        m_nChangeState = code % 2 == 1 ? 2 : 3;
        st->Draw(0);
    }
}

// Carries out one click in the active mode. Wall points use the snapped position: at raster 5 a
// click at 252 lands on 250 and is stored as 2.5. A label uses the raw position.
void CTramvelPreview::OnGraph2DClick(double x, double y) {
    CT2* st = Storey();
    if (!st) return;
    const double sx = SnapToRaster(x, m_dRaster), sy = SnapToRaster(y, m_dRaster);
    // The selection outlives the event that set it, so it is checked against the present wall
    // count before it is used as an index.
    const bool selected = m_nSelectedWall >= 1 && m_nSelectedWall <= st->WallCount();
    if (m_bInput && m_bFirstPending) {
        // a new storey's one empty wall is the first one drawn
        int index = st->WallCount() + 1;
        const CHOLZT2_Waende& first = st->Wall(st->WallCount() >= 1 ? 1 : 0);
        if (st->WallCount() == 1 &&
            first.xA.GetValue() + first.yA.GetValue() + first.xE.GetValue() + first.yE.GetValue() == 0) {
            // Reusing the empty wall keeps it from staying in the list as a wall without length.
            // Otherwise the new number is the old count plus one, which is the last wall after the
            // append.
            index = 1;
        } else {
            if (st->WallCount() >= CT2::kMaxWalls) return;
            st->m_aWaende.emplace_back();
        }
        // Must come before SetPoint, which only carries over the parser a field already has.
        st->SetParser();
        CHOLZT2_Waende& w = st->Wall(index);
        SetPoint(w.xA, w.yA, sx, sy);
        // Both ends start on the same point; mouse moves then pull the end along until the second
        // click.
        SetPoint(w.xE, w.yE, sx, sy);
        if (CT2Gesch* page = StoreyPage()) page->Refill();
        m_bFirstPending = false;
    } else if (m_bInput) {
        CHOLZT2_Waende& w = st->Wall(st->WallCount());
        SetPoint(w.xE, w.yE, sx, sy);
        ClearRubberLine();
        st->UpdateWallLengths();
        RefillAndRedraw();
        // The mode stays on, so the next click begins another wall.
        m_bFirstPending = true;
    } else if (m_bChange && (m_nChangeState == 2 || m_nChangeState == 3) && selected) {
        CHOLZT2_Waende& w = st->Wall(m_nSelectedWall);
        if (m_nChangeState == 2)
            SetPoint(w.xA, w.yA, sx, sy);
        else
            SetPoint(w.xE, w.yE, sx, sy);
        ClearRubberLine();
        // the moved wall's label goes back beside it
        w.mx = w.my = 0;
        // The number is saved because the selection is cleared before the ribs are derived, and
        // that step follows the update of the lengths.
        const int moved = m_nSelectedWall;
        m_nChangeState = 0;
        m_nSelectedWall = 0;
        st->UpdateWallLengths();
        // its ribs take the default layout of its new length, said where it had its own
        if (const std::string said = st->DeriveRibsForNewLength(moved); !said.empty())
            AfxMessageBox(said, MB_OK | MB_ICONINFORMATION);
        RefillAndRedraw();
    } else if (m_bChange) {
        // Reached while no end is being moved: the click only puts the selected wall's label back
        // beside it.
        st->UpdateWallLengths();
        if (selected) st->Wall(m_nSelectedWall).mx = st->Wall(m_nSelectedWall).my = 0;
        st->Draw(0);
    } else if (m_bNumber) {
        // Numbering takes two clicks: the first starts the move, the second drops the label. mx
        // and my take graph coordinates unconverted, unlike the wall's ends.
        if (m_bFirstPending) {
            m_bFirstPending = false;
        } else {
            if (selected) {
                st->Wall(m_nSelectedWall).mx = x;
                st->Wall(m_nSelectedWall).my = y;
            }
            st->Draw(0);
            ClearRubberLine();
            m_bFirstPending = true;
        }
    }
}

// Previews the gesture in progress. While an end is dragged, its coordinates are written straight
// into the wall, but the lengths and the grid wait for the click that finishes it.
void CTramvelPreview::OnGraph2DMouseMove(double x, double y) {
    CT2* st = Storey();
    if (!st) return;
    const double sx = SnapToRaster(x, m_dRaster), sy = SnapToRaster(y, m_dRaster);
    const bool selected = m_nSelectedWall >= 1 && m_nSelectedWall <= st->WallCount();
    if (m_bInput && !m_bFirstPending && st->WallCount() >= 1) {
        CHOLZT2_Waende& w = st->Wall(st->WallCount());
        SetPoint(w.xE, w.yE, sx, sy);
        m_graph2D.SetRubberBand(w.xA.GetValue() * 100, w.yA.GetValue() * 100, sx, sy, 0, 0);
    } else if (m_bChange && selected && (m_nChangeState == 2 || m_nChangeState == 3)) {
        CHOLZT2_Waende& w = st->Wall(m_nSelectedWall);
        if (m_nChangeState == 2) {
            SetPoint(w.xA, w.yA, sx, sy);
            // The band runs from the end that stays fixed, converted back from m to cm by the
            // factor 100.
            m_graph2D.SetRubberBand(w.xE.GetValue() * 100, w.yE.GetValue() * 100, sx, sy, 0, 0);
        } else {
            SetPoint(w.xE, w.yE, sx, sy);
            m_graph2D.SetRubberBand(w.xA.GetValue() * 100, w.yA.GetValue() * 100, sx, sy, 0, 0);
        }
    } else if (m_bNumber && !m_bFirstPending && selected) {
        const CHOLZT2_Waende& w = st->Wall(m_nSelectedWall);
        m_graph2D.SetRubberBand(w.mx, w.my, x, y, 0, 0);
    }
    m_graph2D.SetPen(0, 0, 0, FALSE);
    // Shows the snapped position in metres, the point a wall click would store: 252 at raster 5
    // reads 2.50.
    m_graph2D.ShowMessage(Format("x=%.2lf m, y=%.2lf m", sx / 100, sy / 100), 1, 9);
    m_graph2D.Refresh();
}
