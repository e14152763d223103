// The list view in report mode: columns, items with sub-items and a param, selection and
// focus states, sorting by the game's compare callback. Every change of an item's
// state, from the user or from code, is an LVN_ITEMCHANGED to the parent; column clicks,
// clicks and double clicks are notifications too.
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"

namespace {
// The item's param is kept on column 0 and belongs to the row, so inserting or deleting columns
// must not move it.
constexpr int PARAM_ROLE = Qt::UserRole;
// The text of a cell or heading as the bytes that were passed in, so that reading it back does not
// depend on converting the shown text.
constexpr int BYTES_ROLE = Qt::UserRole + 1;
constexpr int STATE_ROLE = Qt::UserRole + 2;   // the state last reported to the parent

// The size of formats is the true number of columns. The widget's columnCount cannot be used for
// that, since it stays at 1 when the list has none.
struct List_View_Data : Control_Data {
    std::vector<int> formats;
    std::vector<int> sub_items;   // each column's subitem number, as inserted
    unsigned extended_style = 0;
    // Null until LVM_GETHEADER first asks for it.
    WINDOW_HANDLE header = nullptr;
};

// The cast is unchecked, so the record must be a list view's own and not its header's.
List_View_Data* Data_Of(Window_Record* r) { return static_cast<List_View_Data*>(r->control.get()); }

class List_View : public QTreeWidget {
public:
    explicit List_View(QWidget* parent) : QTreeWidget(parent) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base class goes first, so the view has finished its own handling before the parent
        // is told of the click.
        QTreeWidget::mouseReleaseEvent(e);
        Send_Click(e, e->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTreeWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton)
            Send_Click(e, NM_DBLCLK);
    }
    void focusInEvent(QFocusEvent* e) override {
        QTreeWidget::focusInEvent(e);
        Send_To_Window(handle, WM_SETFOCUS, 0, 0);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QTreeWidget::focusOutEvent(e);
        Send_To_Window(handle, WM_KILLFOCUS, 0, 0);
    }

private:
    void Send_Click(QMouseEvent* e, int code) {
        QPoint p = e->position().toPoint();
        QTreeWidgetItem* item = itemAt(p);
        LIST_VIEW_NOTIFY notify{};
        // A click below the rows or beside them is still reported, with item -1, sub-item 0 and
        // param 0.
        notify.item = item ? indexOfTopLevelItem(item) : -1;
        notify.sub_item = item ? columnAt(p.x()) : 0;
        // Mouse positions count from the viewport, which starts below the header, while the notice
        // counts from the list's corner. With the viewport at (0, 24), a click at (10, 5) is
        // reported as (10, 29).
        QPoint in_list = viewport()->mapTo(this, p);
        notify.action = POINT{in_list.x(), in_list.y()};
        notify.param = item ? (LPARAM)item->data(0, PARAM_ROLE).toLongLong() : 0;
        Notify_Parent(handle, &notify.header, code);
    }
};

QTreeWidget* View_Of(Window_Record* r) { return qobject_cast<QTreeWidget*>(r->widget.data()); }

unsigned Current_State(QTreeWidget* v, QTreeWidgetItem* item) {
    unsigned state = item->isSelected() ? LVIS_SELECTED : 0;
    // Focused means the view's current row, not the keyboard focus, so a row can have this state
    // while another window takes the keys.
    if (v->currentItem() == item && v->selectionModel()->currentIndex().isValid())
        state |= LVIS_FOCUSED;
    return state;
}

// Tells the parent about every item whose state differs from what it was last told.
void Report_State_Changes(WINDOW_HANDLE h) {
    // The handle is looked up again because a parent's handler may have destroyed the window since
    // the signal was connected.
    Window_Record* r = Find_Window_Record(h);
    if (!r)
        return;
    QTreeWidget* v = View_Of(r);
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = v->topLevelItem(i);
        unsigned now = Current_State(v, item);
        unsigned before = item->data(0, STATE_ROLE).toUInt();
        // Selection and focus change through separate signals, and each of them scans the whole
        // list. If a row is selected first and focused next, it is reported as 0 to LVIS_SELECTED,
        // then as LVIS_SELECTED to both bits; a scan that finds no difference sends nothing.
        if (now == before)
            continue;
        // Stored before the notice goes out: if the handler changes a state, this function runs
        // again inside it and must not report the same change twice.
        item->setData(0, STATE_ROLE, now);
        LIST_VIEW_NOTIFY notify{};
        notify.item = i;
        notify.new_state = now;
        notify.old_state = before;
        notify.changed = LVIF_STATE;
        notify.param = (LPARAM)item->data(0, PARAM_ROLE).toLongLong();
        Notify_Parent(h, &notify.header, LVN_ITEMCHANGED);
        // The handler may have destroyed the window or deleted rows, so neither v nor the next
        // index can be used without this test.
        if (!Find_Window_Record(h) || v->topLevelItemCount() <= i)
            return;
    }
}

Qt::Alignment Column_Alignment(Window_Record* r, int column) {
    const auto& formats = Data_Of(r)->formats;
    int format = column < (int)formats.size() ? formats[(size_t)column] : LVCFMT_LEFT;
    // The alignment is a number in the low two bits and other format flags may sit above it, so
    // 0x801 still means right.
    if ((format & 3) == LVCFMT_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    if ((format & 3) == LVCFMT_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void Set_Cell_Text(Window_Record* r, QTreeWidgetItem* item, int column, const char* text) {
    if (column < 0 || column >= View_Of(r)->columnCount())
        return;
    // A null text is stored as an empty one.
    QByteArray bytes(text ? text : "");
    item->setText(column, Qt_Text(bytes.constData(), (int)bytes.size()));
    // The shown text and the bytes must be set together, because Copy_Cell reads the bytes and
    // never the shown text.
    item->setData(column, BYTES_ROLE, bytes);
    item->setTextAlignment(column, Column_Alignment(r, column));
}

void Apply_State(QTreeWidget* v, QTreeWidgetItem* item, unsigned state, unsigned mask) {
    // Bits outside the mask keep their state. Each change made here emits a selection model
    // signal, which leads to Report_State_Changes before this function returns, unless the signals
    // are blocked.
    if (mask & LVIS_SELECTED)
        item->setSelected(state & LVIS_SELECTED);
    if (mask & LVIS_FOCUSED) {
        QModelIndex index = v->indexFromItem(item);
        if (state & LVIS_FOCUSED)
            v->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (v->currentItem() == item)
            v->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

int Copy_Cell(QTreeWidgetItem* item, int column, char* out, int size) {
    // A column that does not exist yields no data, so the caller gets an empty string.
    QByteArray bytes = item->data(column, BYTES_ROLE).toByteArray();
    return Copy_Text_Out(std::string(bytes.constData(), (size_t)bytes.size()), out, size);
}

void Insert_Column(Window_Record* r, int index, const LIST_VIEW_COLUMN* column) {
    QTreeWidget* v = View_Of(r);
    int count = v->columnCount();
    if (Data_Of(r)->formats.empty())
        count = 0;  // the toolkit's one unnamed column stands for none
    // An index past the end appends the column and a negative one puts it first.
    index = std::clamp(index, 0, count);
    v->setColumnCount(count + 1);
    auto& formats = Data_Of(r)->formats;
    // The format goes in before the cells are shifted, so Column_Alignment already answers for the
    // new column numbers in the loop below.
    formats.insert(formats.begin() + index, (column->mask & LVCF_FMT) ? column->format : LVCFMT_LEFT);
    auto& sub_items = Data_Of(r)->sub_items;
    sub_items.insert(sub_items.begin() + index, (column->mask & LVCF_SUBITEM) ? column->sub_item : index);
    QTreeWidgetItem* head = v->headerItem();
    // QTreeWidget can add columns only at the end, so the contents are moved by hand, from the
    // right so that nothing is overwritten before it is copied. Inserting at 1 among three columns
    // copies 2 to 3, then 1 to 2. Text and bytes move; the param and reported state stay on column
    // 0.
    for (int c = count; c > index; --c) {
        head->setText(c, head->text(c - 1));
        head->setData(c, BYTES_ROLE, head->data(c - 1, BYTES_ROLE));
        v->setColumnWidth(c, v->columnWidth(c - 1));
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            item->setText(c, item->text(c - 1));
            item->setData(c, BYTES_ROLE, item->data(c - 1, BYTES_ROLE));
            item->setTextAlignment(c, Column_Alignment(r, c));
        }
    }
    // The new column still holds what was just copied to its right, so it is emptied in the
    // existing rows.
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        v->topLevelItem(i)->setText(index, QString());
        v->topLevelItem(i)->setData(index, BYTES_ROLE, QByteArray());
    }
    QByteArray bytes((column->mask & LVCF_TEXT) && column->text ? column->text : "");
    head->setText(index, Qt_Text(bytes.constData(), (int)bytes.size()));
    head->setData(index, BYTES_ROLE, bytes);
    head->setTextAlignment(index, Column_Alignment(r, index));
    if (column->mask & LVCF_WIDTH)
        v->setColumnWidth(index, column->width);
}

void Delete_Column(Window_Record* r, int index) {
    QTreeWidget* v = View_Of(r);
    int count = v->columnCount();
    if (index < 0 || index >= count)
        return;
    QTreeWidgetItem* head = v->headerItem();
    // Here the shift runs from the left: deleting 0 of three columns copies 1 to 0 and 2 to 1, and
    // setColumnCount then drops the last one.
    for (int c = index; c + 1 < count; ++c) {
        head->setText(c, head->text(c + 1));
        head->setData(c, BYTES_ROLE, head->data(c + 1, BYTES_ROLE));
        v->setColumnWidth(c, v->columnWidth(c + 1));
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            item->setText(c, item->text(c + 1));
            item->setData(c, BYTES_ROLE, item->data(c + 1, BYTES_ROLE));
        }
    }
    auto& formats = Data_Of(r)->formats;
    // With no columns inserted, the widget still counts one, so index 0 gets this far while both
    // vectors are empty.
    if (index < (int)formats.size())
        formats.erase(formats.begin() + index);
    auto& sub_items = Data_Of(r)->sub_items;
    if (index < (int)sub_items.size())
        sub_items.erase(sub_items.begin() + index);
    v->setColumnCount(std::max(1, count - 1));
    if (count == 1) {  // back to the toolkit's one unnamed column, which stands for none
        head->setText(0, QString());
        head->setData(0, BYTES_ROLE, QVariant());
    }
}

// Reorders the items as the compare callback says, keeping their states.
void Sort_Items(Window_Record* r, LPARAM sort_param, LIST_VIEW_COMPARE compare, bool by_index) {
    QTreeWidget* v = View_Of(r);
    if (!compare)
        return;
    int count = v->topLevelItemCount();
    std::vector<int> order((size_t)count);
    // The sort works on row numbers and moves no item until it is done, so a callback that looks
    // rows up by index sees the old order throughout.
    for (int i = 0; i < count; ++i)
        order[(size_t)i] = i;
    std::vector<LPARAM> params((size_t)count);
    for (int i = 0; i < count; ++i)
        params[(size_t)i] = (LPARAM)v->topLevelItem(i)->data(0, PARAM_ROLE).toLongLong();
    // A negative result puts the first row before the second, and equal rows keep their order.
    // Params 30, 10, 20 sorted upwards give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return by_index ? compare(a, b, sort_param) < 0 : compare(params[(size_t)a], params[(size_t)b], sort_param) < 0;
    });
    QTreeWidgetItem* current = v->currentItem();
    bool had_current = v->selectionModel()->currentIndex().isValid();
    std::vector<QTreeWidgetItem*> items((size_t)count);
    std::vector<bool> selected((size_t)count);
    for (int i = 0; i < count; ++i) {
        items[(size_t)i] = v->topLevelItem(i);
        // Taking an item out of the view loses its selection, so it is noted here against the
        // item's old row.
        selected[(size_t)i] = items[(size_t)i]->isSelected();
    }
    // Taking the rows out and putting them back would otherwise be reported as a run of state
    // changes, though each row ends with the state it had.
    QSignalBlocker block(v->selectionModel());
    // Taken from the end, so the indices of the remaining rows do not shift. Until they are added
    // again, the items belong to no view and are held only by the items vector.
    for (int i = count - 1; i >= 0; --i)
        v->takeTopLevelItem(i);
    for (int i = 0; i < count; ++i)
        v->addTopLevelItem(items[(size_t)order[(size_t)i]]);
    // Both vectors use the old row numbers, so each mark returns to its own item wherever that
    // item now stands.
    for (int i = 0; i < count; ++i)
        items[(size_t)i]->setSelected(selected[(size_t)i]);
    // The view moves its current row as rows are taken away, so the old one is set again, without
    // changing the selection.
    if (had_current && current)
        v->selectionModel()->setCurrentIndex(v->indexFromItem(current), QItemSelectionModel::NoUpdate);
}

WINDOW_HANDLE Header_Handle(Window_Record* r) {
    List_View_Data* d = Data_Of(r);
    // The header record is made on the first request and used again for as long as it exists.
    if (Find_Window_Record(d->header))
        return d->header;
    // The list is recorded as the parent, and that is how List_View_Message gets from the header
    // back to the list's columns.
    Window_Record* head = New_Window_Record(Window_Kind::Header, "SysHeader32", r->handle);
    head->procedure = Control_Window_Proc;
    head->widget = View_Of(r)->header();
    Bind_Widget(head->widget, head->handle);
    d->header = head->handle;
    return d->header;
}
}  // namespace

QWidget* Create_List_View_Widget(Window_Record* r, QWidget* parent) {
    // This must be in place before the first column message, since Data_Of is used without a null
    // test.
    r->control = std::make_unique<List_View_Data>();
    WINDOW_HANDLE h = r->handle;
    auto* v = new List_View(parent);
    v->handle = h;
    v->setRootIsDecorated(false);
    v->setItemsExpandable(false);
    // LVM_GETCOUNTPERPAGE relies on equal heights, as it measures just the first row.
    v->setUniformRowHeights(true);
    v->setAllColumnsShowFocus(true);
    // Rows must stay where LVM_INSERTITEM and the sort messages put them, so Qt must not sort them
    // on its own.
    v->setSortingEnabled(false);
    v->setSelectionMode((r->style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->header()->setStretchLastSection(false);
    v->header()->setSectionsMovable(false);
    v->header()->setSectionsClickable(!(r->style & LVS_NOSORTHEADER));
    // Qt's view keeps at least one column; with formats empty, it counts as none.
    v->setColumnCount(1);
    v->headerItem()->setText(0, QString());
    // The lambdas capture the handle and not the record, so a late signal finds no record instead
    // of a dangling one.
    QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [h](const QItemSelection&, const QItemSelection&) { Report_State_Changes(h); });
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged,
                     [h](const QModelIndex&, const QModelIndex&) { Report_State_Changes(h); });
    QObject::connect(v->header(), &QHeaderView::sectionClicked, [h](int column) {
        LIST_VIEW_NOTIFY notify{};
        // A click on a heading belongs to no row, hence -1. The column is Qt's logical number,
        // which dragging the columns about does not change.
        notify.item = -1;
        notify.sub_item = column;
        Notify_Parent(h, &notify.header, LVN_COLUMNCLICK);
    });
    return v;
}

LRESULT List_View_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    // The header is dealt with first because View_Of and Data_Of, used for everything below, fit
    // only the list's own record.
    if (r->kind == Window_Kind::Header) {
        Window_Record* list = Find_Window_Record(r->parent);
        if (message == HDM_GETITEMCOUNT && list && list->kind == Window_Kind::List_View)
            return (LRESULT)Data_Of(list)->formats.size();
        *handled = false;
        return 0;
    }
    QTreeWidget* v = View_Of(r);
    if (!v) {
        *handled = false;
        return 0;
    }
    int count = v->topLevelItemCount();
    // Read once for all messages. It is a row for some and a column for others, and it means
    // nothing where the index comes inside the structure.
    int index = (int)(intptr_t)wparam;
    // Checks against rows only; the column messages do their own range checks.
    bool valid = index >= 0 && index < count;
    switch (message) {
    case LVM_GETITEMCOUNT: return count;
    case LVM_INSERTCOLUMN: {
        auto* column = (const LIST_VIEW_COLUMN*)lparam;
        if (!column)
            return -1;
        Insert_Column(r, index, column);
        // Returns the place really used: index 9 in a list of two columns is added as column 2,
        // and columnCount is 3 by now, so the clamp gives 2.
        return std::clamp(index, 0, v->columnCount() - 1);
    }
    case LVM_DELETECOLUMN:
        Delete_Column(r, index);
        return 1;
    case LVM_SETCOLUMN: {
        auto* column = (const LIST_VIEW_COLUMN*)lparam;
        if (!column || index < 0 || index >= v->columnCount())
            return 0;
        if (column->mask & LVCF_FMT) {
            auto& formats = Data_Of(r)->formats;
            if (index < (int)formats.size())
                formats[(size_t)index] = column->format;
        }
        if (column->mask & LVCF_TEXT) {
            QByteArray bytes(column->text ? column->text : "");
            v->headerItem()->setText(index, Qt_Text(bytes.constData(), (int)bytes.size()));
            v->headerItem()->setData(index, BYTES_ROLE, bytes);
        }
        if (column->mask & LVCF_WIDTH)
            v->setColumnWidth(index, column->width);
        return 1;
    }
    case LVM_GETCOLUMN: {
        auto* column = (LIST_VIEW_COLUMN*)lparam;
        // Tested against formats and not columnCount, so the unnamed column that stands for none
        // is never described.
        if (!column || index < 0 || index >= (int)Data_Of(r)->formats.size())
            return 0;
        if (column->mask & LVCF_FMT)
            column->format = Data_Of(r)->formats[(size_t)index];
        if (column->mask & LVCF_WIDTH)
            column->width = v->columnWidth(index);
        if (column->mask & LVCF_TEXT)
            Copy_Cell(v->headerItem(), index, column->text, column->text_max);
        if (column->mask & LVCF_SUBITEM)
            column->sub_item = index < (int)Data_Of(r)->sub_items.size() ? Data_Of(r)->sub_items[(size_t)index] : index;
        return 1;
    }
    case LVM_SETCOLUMNWIDTH: {
        if (index < 0 || index >= v->columnCount())
            return 0;
        // The width is a signed 16-bit value in the low word, so 0xFFFF becomes -1,
        // LVSCW_AUTOSIZE, and 0xFFFE becomes -2, LVSCW_AUTOSIZE_USEHEADER.
        int width = (int)(int16_t)Low_Word((uintptr_t)lparam);
        if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
            v->resizeColumnToContents(index);
            if (width == LVSCW_AUTOSIZE_USEHEADER)
                v->setColumnWidth(index, std::max(v->columnWidth(index), v->header()->sectionSizeHint(index)));
        } else {
            v->setColumnWidth(index, width);
        }
        return 1;
    }
    case LVM_GETCOLUMNWIDTH: return index >= 0 && index < v->columnCount() ? v->columnWidth(index) : 0;
    case LVM_INSERTITEM: {
        auto* item = (const LIST_VIEW_ITEM*)lparam;
        if (!item)
            return -1;
        // A place past the end appends the row; the return value tells the caller where it went.
        int at = std::clamp(item->item, 0, count);
        auto* row = new QTreeWidgetItem;
        // The param is set before the row enters the view, so a notice sent while it is being
        // inserted already carries it.
        row->setData(0, PARAM_ROLE, (qlonglong)((item->mask & LVIF_PARAM) ? item->param : 0));
        // Zero means the parent has been told of no state yet, so a state given with the insert is
        // reported as a change from 0.
        row->setData(0, STATE_ROLE, 0u);
        v->insertTopLevelItem(at, row);
        // Writing an empty text gives every cell its bytes and its column's alignment, even if no
        // text ever follows.
        for (int c = 0; c < v->columnCount(); ++c)
            Set_Cell_Text(r, row, c, "");
        if (item->mask & LVIF_TEXT)
            Set_Cell_Text(r, row, 0, item->text);
        // State comes after the insertion, because a row can be selected or focused only once it
        // is in the view.
        if (item->mask & LVIF_STATE)
            Apply_State(v, row, item->state, item->state_mask);
        return at;
    }
    case LVM_SETITEM: {
        auto* item = (const LIST_VIEW_ITEM*)lparam;
        if (!item || item->item < 0 || item->item >= count)
            return 0;
        QTreeWidgetItem* row = v->topLevelItem(item->item);
        if (item->mask & LVIF_TEXT)
            Set_Cell_Text(r, row, item->sub_item, item->text);
        if (item->mask & LVIF_PARAM)
            row->setData(0, PARAM_ROLE, (qlonglong)item->param);
        // Done last, so that the LVN_ITEMCHANGED it sets off carries the new param.
        if (item->mask & LVIF_STATE)
            Apply_State(v, row, item->state, item->state_mask);
        return 1;
    }
    case LVM_GETITEM: {
        auto* item = (LIST_VIEW_ITEM*)lparam;
        if (!item || item->item < 0 || item->item >= count)
            return 0;
        QTreeWidgetItem* row = v->topLevelItem(item->item);
        if (item->mask & LVIF_TEXT)
            Copy_Cell(row, item->sub_item, item->text, item->text_max);
        if (item->mask & LVIF_PARAM)
            item->param = (LPARAM)row->data(0, PARAM_ROLE).toLongLong();
        // Only the bits asked for in state_mask are returned.
        if (item->mask & LVIF_STATE)
            item->state = Current_State(v, row) & item->state_mask;
        return 1;
    }
    case LVM_SETITEMTEXT: {
        auto* item = (const LIST_VIEW_ITEM*)lparam;
        if (!item || !valid)
            return 0;
        // The row comes from wparam and the column from the structure, unlike LVM_SETITEM, which
        // takes both from the structure.
        Set_Cell_Text(r, v->topLevelItem(index), item->sub_item, item->text);
        return 1;
    }
    case LVM_GETITEMTEXT: {
        auto* item = (LIST_VIEW_ITEM*)lparam;
        if (!item || !valid)
            return 0;
        return Copy_Cell(v->topLevelItem(index), item->sub_item, item->text, item->text_max);
    }
    case LVM_DELETEITEM:
        if (!valid)
            return 0;
        // takeTopLevelItem hands the row over to the caller, so it has to be deleted here.
        delete v->takeTopLevelItem(index);
        return 1;
    case LVM_DELETEALLITEMS: {
        // With the signals blocked, emptying the list sends no state changes for the rows that go.
        QSignalBlocker block(v->selectionModel());
        v->clear();
        return 1;
    }
    case LVM_GETNEXTITEM: {
        unsigned flags = (unsigned)Low_Word((uintptr_t)lparam);
        // The search begins after the given row, and -1 begins at the top, so a caller can feed
        // each result back in. With rows 1 and 4 selected, LVNI_SELECTED gives 1, then 4, then -1.
        for (int i = index < 0 ? 0 : index + 1; i < count; ++i) {
            unsigned state = Current_State(v, v->topLevelItem(i));
            if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
                continue;
            if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
                continue;
            return i;
        }
        return -1;
    }
    case LVM_SETITEMSTATE: {
        auto* item = (const LIST_VIEW_ITEM*)lparam;
        if (!item)
            return 0;
        // -1 stands for all rows, which is how a caller selects or clears everything at once.
        if (index == -1) {
            for (int i = 0; i < count; ++i)
                Apply_State(v, v->topLevelItem(i), item->state, item->state_mask);
            return 1;
        }
        if (!valid)
            return 0;
        Apply_State(v, v->topLevelItem(index), item->state, item->state_mask);
        return 1;
    }
    case LVM_GETITEMSTATE: return valid ? Current_State(v, v->topLevelItem(index)) & (unsigned)lparam : 0;
    case LVM_GETSELECTEDCOUNT: return (LRESULT)v->selectedItems().size();
    case LVM_ENSUREVISIBLE:
        if (valid)
            v->scrollToItem(v->topLevelItem(index));
        return valid ? 1 : 0;
    case LVM_SORTITEMS:
        Sort_Items(r, (LPARAM)wparam, (LIST_VIEW_COMPARE)lparam, false);
        return 1;
    case LVM_SORTITEMSEX:
        Sort_Items(r, (LPARAM)wparam, (LIST_VIEW_COMPARE)lparam, true);
        return 1;
    case LVM_FINDITEM: {
        auto* find = (const LIST_VIEW_FIND*)lparam;
        if (!find)
            return -1;
        for (int i = index < 0 ? 0 : index + 1; i < count; ++i) {
            QTreeWidgetItem* row = v->topLevelItem(i);
            // Either test is enough when both flags are set. The search starts after the given
            // row, as in LVM_GETNEXTITEM.
            if ((find->flags & LVFI_PARAM) && (LPARAM)row->data(0, PARAM_ROLE).toLongLong() == find->param)
                return i;
            // The whole text of column 0 must match, apart from case; a matching beginning is not
            // enough.
            if ((find->flags & LVFI_STRING) && find->text &&
                row->text(0).compare(Qt_Text(find->text), Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    case LVM_GETTOPINDEX: {
        // The top row is the one found just inside the viewport's corner; an empty list answers 0.
        QTreeWidgetItem* top = v->itemAt(2, 2);
        return top ? v->indexOfTopLevelItem(top) : 0;
    }
    case LVM_GETCOUNTPERPAGE: {
        // An empty list has no row to measure, so the height is estimated from the font.
        int row = count > 0 ? v->visualItemRect(v->topLevelItem(0)).height() : QFontMetrics(v->font()).height() + 4;
        // Counts whole rows only: a viewport 200 high with rows of 18 gives 11. Both the divisor
        // and the result are kept at 1 or more.
        return std::max(1, v->viewport()->height() / std::max(1, row));
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        // A mask of 0 means that all bits are replaced.
        unsigned mask = wparam ? (unsigned)wparam : 0xFFFFFFFFu;
        unsigned& style = Data_Of(r)->extended_style;
        unsigned before = style;
        // Bits outside the mask stay: style 0x21 with mask and value 0x10 becomes 0x31, and the
        // caller gets 0x21 back.
        style = (style & ~mask) | ((unsigned)lparam & mask);
        v->header()->setSectionsMovable(style & LVS_EX_HEADERDRAGDROP);
        return before;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return Data_Of(r)->extended_style;
    case LVM_GETCOLUMNORDERARRAY: {
        auto* order = (int*)lparam;
        int columns = (int)Data_Of(r)->formats.size();
        // The caller's array must have room for all columns; otherwise nothing is written.
        if (!order || (int)wparam < columns)
            return 0;
        for (int i = 0; i < columns; ++i)
            order[i] = v->header()->logicalIndex(i);
        return 1;
    }
    case LVM_SETCOLUMNORDERARRAY: {
        auto* order = (const int*)lparam;
        int columns = (int)Data_Of(r)->formats.size();
        if (!order || (int)wparam != columns)
            return 0;
        // All entries are range-checked before the first move, so a number out of range leaves the
        // order as it was.
        for (int i = 0; i < columns; ++i)
            if (order[i] < 0 || order[i] >= columns)
                return 0;
        // Places are filled from the left, and visualIndex is asked each time because earlier
        // moves shift the other columns. For 2, 0, 1 the first step moves column 2 to the front,
        // and the other two are then already in place.
        for (int i = 0; i < columns; ++i)
            v->header()->moveSection(v->header()->visualIndex(order[i]), i);
        return 1;
    }
    case LVM_GETSTRINGWIDTH: {
        const char* text = (const char*)lparam;
        return text ? QFontMetrics(v->font()).horizontalAdvance(Qt_Text(text)) : 0;
    }
    case LVM_GETITEMRECT: {
        auto* rect = (RECT*)lparam;
        if (!rect || !valid)
            return 0;
        QRect item = v->visualItemRect(v->topLevelItem(index));
        // The row's rectangle counts from the viewport, so it is mapped to the list's corner,
        // which adds the header's height. Right and bottom lie one past the last pixel: left 0 and
        // width 100 give right 100.
        QPoint top_left = v->viewport()->mapTo(v, item.topLeft());
        *rect = RECT{top_left.x(), top_left.y(), top_left.x() + item.width(), top_left.y() + item.height()};
        return 1;
    }
    case WM_SETREDRAW:
        v->setUpdatesEnabled(wparam != 0);
        // Nothing was painted while updates were off, so the rows are drawn again when they come
        // back on.
        if (wparam)
            v->viewport()->update();
        return 0;
    case LVM_GETHEADER: return (LRESULT)Header_Handle(r);
    case WM_SETFONT:
        r->font = (FONT_HANDLE)wparam;
        v->setFont(Get_Font_QFont(r->font));
        v->header()->setFont(Get_Font_QFont(r->font));
        return 0;
    }
    *handled = false;
    return 0;
}
