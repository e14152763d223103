// List boxes and drop-down combo boxes. Items keep the game's text bytes and a data
// value; list boxes expand tabs at their tab stops (dialog units). Owner-drawn lists ask
// their parent with WM_MEASUREITEM once and WM_DRAWITEM per item. Selecting from code
// sends no notification; only the user's choice sends LBN_SELCHANGE / CBN_SELCHANGE.
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>
#include <cstring>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"

namespace {
constexpr int DATA_ROLE = Qt::UserRole;
constexpr int BYTES_ROLE = Qt::UserRole + 1;

struct List_Data : Control_Data {
    int quiet = 0;                 // >0 while the game changes the selection
    std::vector<int> tab_stops;    // dialog units; empty: every 32
    int item_height = 0;           // from WM_MEASUREITEM, 0 for the font's
};

List_Data* Data_Of(Window_Record* r) { return static_cast<List_Data*>(r->control.get()); }

struct Quiet {
    explicit Quiet(Window_Record* r) : data(Data_Of(r)) { ++data->quiet; }
    ~Quiet() { --data->quiet; }
    List_Data* data;
};

bool Owner_Draws(const Window_Record* r) {
    return r->kind == Window_Kind::List_Box ? (r->style & LBS_OWNERDRAWFIXED) : (r->style & CBS_OWNERDRAWFIXED);
}
bool Has_Strings(const Window_Record* r) {
    if (!Owner_Draws(r))
        return true;
    return r->kind == Window_Kind::List_Box ? (r->style & LBS_HASSTRINGS) : (r->style & CBS_HASSTRINGS);
}

// The dialog units of the list's parent dialog, or of the list's font.
int Horizontal_Base(Window_Record* r) {
    if (Window_Record* p = Find_Window_Record(r->parent); p && p->base_x)
        return p->base_x;
    return std::max(1, QFontMetrics(r->widget ? r->widget->font() : QFont()).averageCharWidth());
}

int Tab_Stop_Pixels(Window_Record* r, int index) {
    List_Data* d = Data_Of(r);
    int base = Horizontal_Base(r);
    if (d->tab_stops.empty())
        return (index + 1) * 32 * base / 4;
    if (d->tab_stops.size() == 1)
        return (index + 1) * d->tab_stops[0] * base / 4;
    if (index < (int)d->tab_stops.size())
        return d->tab_stops[(size_t)index] * base / 4;
    return -1;
}

class List_Item_Delegate : public QStyledItemDelegate {
public:
    List_Item_Delegate(WINDOW_HANDLE handle, QObject* parent) : QStyledItemDelegate(parent), handle(handle) {}
    WINDOW_HANDLE handle;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        Window_Record* r = Find_Window_Record(handle);
        if (!r)
            return;
        if (Owner_Draws(r)) {
            unsigned state = (option.state & QStyle::State_Selected) ? ODS_SELECTED : 0;
            if (option.state & QStyle::State_HasFocus)
                state |= ODS_FOCUS;
            unsigned type = r->kind == Window_Kind::List_Box ? ODT_LISTBOX : ODT_COMBOBOX;
            Draw_Owner_Item(r, *painter, option.rect, type, index.row(), state,
                            (uintptr_t)index.data(DATA_ROLE).toULongLong());
            return;
        }
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        QString text = plain.text;
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        painter->save();
        painter->setPen(plain.palette.color((option.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        QRect area = option.rect.adjusted(2, 0, -2, 0);
        QStringList parts = text.split(u'\t');
        int x = area.left();
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                int stop = -1;
                int written = x - area.left();
                for (int k = 0;; ++k) {
                    int s = Tab_Stop_Pixels(r, k);
                    if (s < 0 || s > written) {
                        stop = s;
                        break;
                    }
                }
                x = stop < 0 ? x + painter->fontMetrics().horizontalAdvance(u' ') : area.left() + stop;
            }
            painter->drawText(QRect(x, area.top(), std::max(0, area.right() - x), area.height()),
                              Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, parts[i]);
            x += painter->fontMetrics().horizontalAdvance(parts[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        Window_Record* r = Find_Window_Record(handle);
        if (r && Data_Of(r)->item_height > 0)
            size.setHeight(Data_Of(r)->item_height);
        else
            size.setHeight(QFontMetrics(option.font).height() + 2);
        return size;
    }
};

class List_Box : public QListWidget {
public:
    explicit List_Box(QWidget* parent) : QListWidget(parent) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QListWidget::focusInEvent(e);
        if (Window_Record* r = Find_Window_Record(handle); r && (r->style & LBS_NOTIFY))
            Notify_Parent_Command(handle, LBN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QListWidget::focusOutEvent(e);
        if (Window_Record* r = Find_Window_Record(handle); r && (r->style & LBS_NOTIFY))
            Notify_Parent_Command(handle, LBN_KILLFOCUS);
    }
};

class Combo_Box : public QComboBox {
public:
    explicit Combo_Box(QWidget* parent) : QComboBox(parent) {}
    WINDOW_HANDLE handle = nullptr;

    void showPopup() override {
        Notify_Parent_Command(handle, CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        Notify_Parent_Command(handle, CBN_CLOSEUP);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Window_Record* r = Find_Window_Record(handle);
        if (!r || !Owner_Draws(r)) {
            QComboBox::paintEvent(e);
            return;
        }
        // The closed box: the frame from the style, the chosen item from the parent.
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        int index = currentIndex();
        unsigned state = ODS_COMBOBOXEDIT | (hasFocus() ? ODS_SELECTED | ODS_FOCUS : 0);
        uintptr_t data = index >= 0 ? (uintptr_t)itemData(index, DATA_ROLE).toULongLong() : 0;
        Draw_Owner_Item(r, painter, field, ODT_COMBOBOX, index, state, data);
    }
    void focusInEvent(QFocusEvent* e) override {
        QComboBox::focusInEvent(e);
        Notify_Parent_Command(handle, CBN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QComboBox::focusOutEvent(e);
        Notify_Parent_Command(handle, CBN_KILLFOCUS);
    }
};

QListWidget* List_Of(Window_Record* r) { return qobject_cast<QListWidget*>(r->widget.data()); }
QComboBox* Combo_Of(Window_Record* r) { return qobject_cast<QComboBox*>(r->widget.data()); }

void Ask_Item_Height(Window_Record* r) {
    if (!Owner_Draws(r))
        return;
    MEASURE_ITEM_RECORD measure{};
    measure.control_type = r->kind == Window_Kind::List_Box ? ODT_LISTBOX : ODT_COMBOBOX;
    measure.control_id = (unsigned)r->id;
    measure.item_height = (unsigned)QFontMetrics(r->widget->font()).height();
    Send_To_Window(r->parent, WM_MEASUREITEM, (WPARAM)r->id, (LPARAM)&measure);
    Data_Of(r)->item_height = (int)measure.item_height;
}

// ---- The items, the same for both kinds --------------------------------------------------

int Count(Window_Record* r) {
    if (QListWidget* l = List_Of(r))
        return l->count();
    if (QComboBox* c = Combo_Of(r))
        return c->count();
    return 0;
}

QByteArray Item_Bytes(Window_Record* r, int index) {
    if (QListWidget* l = List_Of(r))
        return l->item(index)->data(BYTES_ROLE).toByteArray();
    return Combo_Of(r)->itemData(index, BYTES_ROLE).toByteArray();
}

uintptr_t Item_Data(Window_Record* r, int index) {
    if (QListWidget* l = List_Of(r))
        return (uintptr_t)l->item(index)->data(DATA_ROLE).toULongLong();
    return (uintptr_t)Combo_Of(r)->itemData(index, DATA_ROLE).toULongLong();
}

void Set_Item_Data(Window_Record* r, int index, uintptr_t data) {
    if (QListWidget* l = List_Of(r))
        l->item(index)->setData(DATA_ROLE, QVariant::fromValue<qulonglong>(data));
    else
        Combo_Of(r)->setItemData(index, QVariant::fromValue<qulonglong>(data), DATA_ROLE);
}

LRESULT Insert_Item(Window_Record* r, int index, LPARAM lparam, bool add) {
    Quiet quiet(r);
    QByteArray bytes;
    uintptr_t data = 0;
    if (Has_Strings(r))
        bytes = QByteArray(lparam ? (const char*)lparam : "");
    else
        data = (uintptr_t)lparam;
    int count = Count(r);
    QString text = Qt_Text(bytes.constData(), (int)bytes.size());
    bool sorted = r->kind == Window_Kind::List_Box ? (r->style & LBS_SORT) : (r->style & CBS_SORT);
    if (add && sorted && Has_Strings(r)) {
        index = 0;
        while (index < count) {
            QByteArray other = Item_Bytes(r, index);
            if (QString::compare(text, Qt_Text(other.constData(), (int)other.size()), Qt::CaseInsensitive) < 0)
                break;
            ++index;
        }
    } else if (add || index < 0 || index > count) {
        if (!add && index > count)
            return LB_ERR;
        index = count;
    }
    if (QListWidget* l = List_Of(r)) {
        auto* item = new QListWidgetItem(text);
        l->insertItem(index, item);
    } else {
        // The toolkit chooses the first item of an empty box by itself; the game's
        // combo has no choice until one is made.
        QComboBox* c = Combo_Of(r);
        int chosen = c->currentIndex();
        c->insertItem(index, text);
        if (chosen < 0)
            c->setCurrentIndex(-1);
    }
    if (QListWidget* l = List_Of(r))
        l->item(index)->setData(BYTES_ROLE, bytes);
    else
        Combo_Of(r)->setItemData(index, bytes, BYTES_ROLE);
    Set_Item_Data(r, index, data);
    return index;
}

LRESULT Find_Item(Window_Record* r, int start, const char* text, bool exact) {
    int count = Count(r);
    if (count == 0 || !text)
        return LB_ERR;
    QString wanted = Qt_Text(text);
    int first = (start < -1 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        int i = (first + n) % count;
        if (!Has_Strings(r)) {
            if (Item_Data(r, i) == (uintptr_t)text)
                return i;
            continue;
        }
        QByteArray bytes = Item_Bytes(r, i);
        QString item = Qt_Text(bytes.constData(), (int)bytes.size());
        bool hit = exact ? item.compare(wanted, Qt::CaseInsensitive) == 0
                         : item.startsWith(wanted, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return LB_ERR;
}

LRESULT Copy_Item_Text(Window_Record* r, int index, char* out) {
    if (index < 0 || index >= Count(r))
        return LB_ERR;
    if (!Has_Strings(r)) {
        uintptr_t data = Item_Data(r, index);
        if (out)
            std::memcpy(out, &data, sizeof data);
        return sizeof(uintptr_t);
    }
    QByteArray bytes = Item_Bytes(r, index);
    if (out) {
        std::memcpy(out, bytes.constData(), (size_t)bytes.size());
        out[bytes.size()] = 0;
    }
    return (LRESULT)bytes.size();
}

int Single_Selection(QListWidget* l) {
    QList<QListWidgetItem*> selected = l->selectedItems();
    return selected.isEmpty() ? (int)LB_ERR : l->row(selected.first());
}

bool Multiple_Selection(Window_Record* r) { return r->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

LRESULT List_Box_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    QListWidget* l = List_Of(r);
    int count = l->count();
    int index = (int)(intptr_t)wparam;
    bool valid = index >= 0 && index < count;
    switch (message) {
    case LB_ADDSTRING: return Insert_Item(r, -1, lparam, true);
    case LB_INSERTSTRING: return Insert_Item(r, index, lparam, false);
    case LB_DELETESTRING: {
        if (!valid)
            return LB_ERR;
        Quiet quiet(r);
        delete l->takeItem(index);
        return l->count();
    }
    case LB_RESETCONTENT: {
        Quiet quiet(r);
        l->clear();
        return 0;
    }
    case LB_GETCOUNT: return count;
    case LB_SETCURSEL: {
        if (Multiple_Selection(r))
            return LB_ERR;
        Quiet quiet(r);
        if (!valid) {
            l->clearSelection();
            l->setCurrentRow(-1);
            return LB_ERR;
        }
        l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        l->scrollToItem(l->item(index));
        return index;
    }
    case LB_GETCURSEL:
        if (Multiple_Selection(r))
            return l->currentRow() >= 0 ? l->currentRow() : 0;
        return Single_Selection(l);
    case LB_SETSEL: {
        if (!Multiple_Selection(r))
            return LB_ERR;
        Quiet quiet(r);
        int which = (int)lparam;
        if (which == -1) {
            for (int i = 0; i < count; ++i)
                l->item(i)->setSelected(wparam != 0);
            return 0;
        }
        if (which < 0 || which >= count)
            return LB_ERR;
        l->item(which)->setSelected(wparam != 0);
        return 0;
    }
    case LB_GETSEL: return valid ? (l->item(index)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT:
        return Multiple_Selection(r) ? (LRESULT)l->selectedItems().size() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!Multiple_Selection(r))
            return LB_ERR;
        int written = 0;
        auto* out = (int*)lparam;
        for (int i = 0; i < count && written < (int)wparam; ++i)
            if (l->item(i)->isSelected())
                out[written++] = i;
        return written;
    }
    case LB_GETTEXT: return Copy_Item_Text(r, index, (char*)lparam);
    case LB_GETTEXTLEN: return valid ? Copy_Item_Text(r, index, nullptr) : LB_ERR;
    case LB_GETITEMDATA: return valid ? (LRESULT)Item_Data(r, index) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
            return LB_ERR;
        Set_Item_Data(r, index, (uintptr_t)lparam);
        return 0;
    case LB_FINDSTRING: return Find_Item(r, index, (const char*)lparam, false);
    case LB_FINDSTRINGEXACT: return Find_Item(r, index, (const char*)lparam, true);
    case LB_SELECTSTRING: {
        LRESULT found = Find_Item(r, index, (const char*)lparam, false);
        if (found != LB_ERR && !Multiple_Selection(r)) {
            Quiet quiet(r);
            l->setCurrentRow((int)found, QItemSelectionModel::ClearAndSelect);
        }
        return found;
    }
    case LB_SETTABSTOPS: {
        List_Data* d = Data_Of(r);
        d->tab_stops.clear();
        auto* stops = (const int*)lparam;
        for (WPARAM i = 0; i < wparam && stops; ++i)
            d->tab_stops.push_back(stops[i]);
        l->viewport()->update();
        return 1;
    }
    case LB_SETTOPINDEX:
        if (!valid)
            return LB_ERR;
        l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETTOPINDEX: {
        QListWidgetItem* top = l->itemAt(2, 2);
        return top ? l->row(top) : 0;
    }
    case LB_GETITEMHEIGHT:
        return Data_Of(r)->item_height > 0 ? Data_Of(r)->item_height : QFontMetrics(l->font()).height() + 2;
    case LB_SETITEMHEIGHT:
        Data_Of(r)->item_height = (int)Low_Word((uintptr_t)lparam);
        l->doItemsLayout();
        return 0;
    case LB_GETITEMRECT: {
        if (!valid || !lparam)
            return LB_ERR;
        QRect q = l->visualItemRect(l->item(index));
        QPoint offset = l->viewport()->mapTo(l, QPoint(0, 0));
        q.translate(offset);
        *(RECT*)lparam = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
        return 1;
    }
    }
    *handled = false;
    return 0;
}

LRESULT Combo_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    QComboBox* c = Combo_Of(r);
    int count = c->count();
    int index = (int)(intptr_t)wparam;
    bool valid = index >= 0 && index < count;
    switch (message) {
    case CB_ADDSTRING: return Insert_Item(r, -1, lparam, true);
    case CB_INSERTSTRING: return Insert_Item(r, index, lparam, false);
    case CB_DELETESTRING: {
        if (!valid)
            return CB_ERR;
        Quiet quiet(r);
        bool was_chosen = c->currentIndex() == index;
        c->removeItem(index);
        if (was_chosen)
            c->setCurrentIndex(-1);
        return c->count();
    }
    case CB_RESETCONTENT: {
        Quiet quiet(r);
        c->clear();
        return 0;
    }
    case CB_GETCOUNT: return count;
    case CB_SETCURSEL: {
        Quiet quiet(r);
        c->setCurrentIndex(valid ? index : -1);
        return valid ? index : CB_ERR;
    }
    case CB_GETCURSEL: return c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
    case CB_GETLBTEXT: return Copy_Item_Text(r, index, (char*)lparam);
    case CB_GETLBTEXTLEN: return valid ? Copy_Item_Text(r, index, nullptr) : CB_ERR;
    case CB_GETITEMDATA: return valid ? (LRESULT)Item_Data(r, index) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid)
            return CB_ERR;
        Set_Item_Data(r, index, (uintptr_t)lparam);
        return 0;
    case CB_FINDSTRING: return Find_Item(r, index, (const char*)lparam, false);
    case CB_FINDSTRINGEXACT: return Find_Item(r, index, (const char*)lparam, true);
    case CB_SELECTSTRING: {
        LRESULT found = Find_Item(r, index, (const char*)lparam, false);
        if (found != CB_ERR) {
            Quiet quiet(r);
            c->setCurrentIndex((int)found);
        }
        return found;
    }
    case CB_SHOWDROPDOWN:
        if (wparam)
            c->showPopup();
        else
            c->hidePopup();
        return 1;
    case CB_GETDROPPEDSTATE: return c->view() && c->view()->isVisible() ? 1 : 0;
    case CB_GETITEMHEIGHT:
        if (index == -1)
            return c->height();
        return Data_Of(r)->item_height > 0 ? Data_Of(r)->item_height : QFontMetrics(c->font()).height() + 2;
    case CB_SETITEMHEIGHT:
        if (index != -1)
            Data_Of(r)->item_height = (int)lparam;
        return 0;
    case WM_SETFONT:
        // The closed box keeps the height of its font, whatever the template gave.
        r->font = (FONT_HANDLE)wparam;
        c->setFont(Get_Font_QFont(r->font));
        c->setFixedHeight(c->sizeHint().height());
        return 0;
    case WM_SETTEXT:
        if (c->isEditable())
            c->setEditText(Qt_Text(lparam ? (const char*)lparam : ""));
        return 1;
    case WM_GETTEXT: {
        std::string text = Game_Text(c->currentText());
        return Copy_Text_Out(text, (char*)lparam, (int)wparam);
    }
    case WM_GETTEXTLENGTH: return (LRESULT)Game_Text(c->currentText()).size();
    }
    *handled = false;
    return 0;
}
}  // namespace

QWidget* Create_List_Widget(Window_Record* r, QWidget* parent) {
    r->control = std::make_unique<List_Data>();
    WINDOW_HANDLE h = r->handle;
    if (r->kind == Window_Kind::List_Box) {
        auto* l = new List_Box(parent);
        l->handle = h;
        l->setItemDelegate(new List_Item_Delegate(h, l));
        l->setUniformItemSizes(true);
        if (r->style & LBS_NOSEL)
            l->setSelectionMode(QAbstractItemView::NoSelection);
        else if (r->style & LBS_EXTENDEDSEL)
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        else if (r->style & LBS_MULTIPLESEL)
            l->setSelectionMode(QAbstractItemView::MultiSelection);
        else
            l->setSelectionMode(QAbstractItemView::SingleSelection);
        if (!(r->style & WS_VSCROLL))
            l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QObject::connect(l, &QListWidget::itemSelectionChanged, [h] {
            Window_Record* rec = Find_Window_Record(h);
            if (rec && Data_Of(rec)->quiet == 0 && (rec->style & LBS_NOTIFY))
                Notify_Parent_Command(h, LBN_SELCHANGE);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, [h](QListWidgetItem*) {
            Window_Record* rec = Find_Window_Record(h);
            if (rec && (rec->style & LBS_NOTIFY))
                Notify_Parent_Command(h, LBN_DBLCLK);
        });
        r->widget = l;
        Ask_Item_Height(r);
        return l;
    }
    auto* c = new Combo_Box(parent);
    c->handle = h;
    c->setEditable((r->style & 0x3) == CBS_DROPDOWN);
    c->setItemDelegate(new List_Item_Delegate(h, c));
    c->setMaxVisibleItems(12);
    // The template's height includes the dropped list; the closed box keeps its own.
    c->setFixedHeight(c->sizeHint().height());
    QObject::connect(c, &QComboBox::currentIndexChanged, [h](int) {
        Window_Record* rec = Find_Window_Record(h);
        if (rec && Data_Of(rec)->quiet == 0)
            Notify_Parent_Command(h, CBN_SELCHANGE);
    });
    r->widget = c;
    Ask_Item_Height(r);
    return c;
}

LRESULT List_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    if (r->kind == Window_Kind::List_Box && List_Of(r))
        return List_Box_Message(r, message, wparam, lparam, handled);
    if (r->kind == Window_Kind::Combo_Box && Combo_Of(r))
        return Combo_Message(r, message, wparam, lparam, handled);
    *handled = false;
    return 0;
}
