// Message numbers, notification codes, style bits and the records that travel with
// messages. The numbers are the ones the game's dialog procedures and data were written
// against (WM_INITDIALOG is 272, the colour messages 310..312, IDOK 1), so they keep
// their values; the declarations are the layer's own.
#pragma once
#include <cstdint>

#include "platform/window/gdi.h"

// Gives windows, controls and dialog procedures one numeric vocabulary, with plain records for
// messages that need more than two values. A message reaches a WINDOW_PROC as a number plus wparam
// and lparam, whose meaning depends on that number; small constexpr helpers pack and unpack two
// 16-bit halves. Nothing here holds state. Numbers are unique only within a family: style bits,
// notification codes and messages counted from WM_USER repeat between control kinds, so they must
// be read together with the kind of control. The records have no default values, so whoever fills
// one has to set its fields.
struct Window_Tag;
// Only declared here, so code with just this header can hold, compare and pass a MENU_HANDLE but
// not look inside it. Append_Menu takes one as a uintptr_t when MF_POPUP is set.
struct Menu_Record;
using WINDOW_HANDLE = Window_Tag*;
using MENU_HANDLE = Menu_Record*;

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WINDOW_PROC = LRESULT (*)(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);

// Keeps bits 0 to 15, so the result is 0 to 65535 and any sign is lost: an id of -1 comes back as
// 65535.
constexpr unsigned Low_Word(uintptr_t value) { return (unsigned)(value & 0xFFFF); }
// Keeps bits 16 to 31 and drops everything above them on a 64-bit build. For WM_COMMAND this half
// is 1 from an accelerator and 0 from a menu.
constexpr unsigned High_Word(uintptr_t value) { return (unsigned)((value >> 16) & 0xFFFF); }
// Both halves are masked so that a large low value cannot spill into the high one.
// Make_WParam(40001, 1) is 0x9C41 | 0x10000 = 0x19C41, as Translate_Accelerator builds it; a
// command above 65535 would lose its upper bits.
constexpr WPARAM Make_WParam(unsigned low, unsigned high) { return (WPARAM)((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
// The halves become uint32_t before the shift, so negative coordinates are shifted as plain bits,
// and the int32_t step then sign-extends the result to the width of LPARAM. Make_LParam(-5, 10)
// gives 0x000AFFFB.
constexpr LPARAM Make_LParam(int low, int high) {
    return (LPARAM)(int32_t)(((uint32_t)low & 0xFFFF) | (((uint32_t)high & 0xFFFF) << 16));
}
// Mouse positions travel as signed 16-bit halves.
constexpr int X_From_LParam(LPARAM l) { return (int)(int16_t)(l & 0xFFFF); }
// The mask removes the sign copies that shifting a negative value brings in, and the int16_t cast
// restores the half's own sign: 0x000AFFFB gives 10, 0xFFFF0000 gives -1. High_Word would turn
// that -1 into 65535, so it does not suit positions. Values outside -32768..32767 do not survive
// the round trip.
constexpr int Y_From_LParam(LPARAM l) { return (int)(int16_t)((l >> 16) & 0xFFFF); }

// ---- Window messages ---------------------------------------------------------------
constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_MOVE = 0x0003;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_ENABLE = 0x000A;
constexpr unsigned WM_SETREDRAW = 0x000B;
constexpr unsigned WM_SETTEXT = 0x000C;
constexpr unsigned WM_GETTEXT = 0x000D;
constexpr unsigned WM_GETTEXTLENGTH = 0x000E;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_SHOWWINDOW = 0x0018;
constexpr unsigned WM_SETCURSOR = 0x0020;
constexpr unsigned WM_DRAWITEM = 0x002B;
constexpr unsigned WM_MEASUREITEM = 0x002C;
constexpr unsigned WM_SETFONT = 0x0030;
constexpr unsigned WM_GETFONT = 0x0031;
constexpr unsigned WM_NOTIFY = 0x004E;
constexpr unsigned WM_SETICON = 0x0080;
constexpr unsigned WM_NCHITTEST = 0x0084;
// A press that Translate_Accelerator recognises is stopped in the application's event filter and
// does not reach the widget, even when the command is greyed and no WM_COMMAND is sent.
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_INITDIALOG = 0x0110;
// The low word is the id and the high word a notification code, or 0 for a menu and 1 for an
// accelerator. Those two values are also real notification codes (BN_CLICKED is 0, LBN_SELCHANGE
// is 1), so the high word alone does not identify the sender.
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_CTLCOLOREDIT = 0x0133;
constexpr unsigned WM_CTLCOLORLISTBOX = 0x0134;
constexpr unsigned WM_CTLCOLORBTN = 0x0135;
constexpr unsigned WM_CTLCOLORDLG = 0x0136;        // 310: the dialog's own background
constexpr unsigned WM_CTLCOLORSCROLLBAR = 0x0137;  // 311
constexpr unsigned WM_CTLCOLORSTATIC = 0x0138;     // 312: statics, boxes, trackbars, read-only edits
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_SIZING = 0x0214;
constexpr unsigned WM_ENTERSIZEMOVE = 0x0231;
constexpr unsigned WM_EXITSIZEMOVE = 0x0232;
// Each control kind counts its own messages from here, so equal numbers mean different things:
// 0x0401 is DM_SETDEFID, PBM_SETRANGE, SB_SETTEXT and TBM_GETRANGEMIN. Sending one to the wrong
// kind of window asks for something else entirely.
constexpr unsigned WM_USER = 0x0400;
// Lies above every other message number defined here; the list view and header ranges stay below
// 0x1300.
constexpr unsigned WM_APP = 0x8000;

// Mouse key state in wParam.
constexpr unsigned MK_LBUTTON = 0x1;
constexpr unsigned MK_RBUTTON = 0x2;
constexpr unsigned MK_SHIFT = 0x4;
// These are bits that add up: a left drag with Shift held is 0x1 | 0x4 = 0x5. Alt has no bit here,
// unlike the accelerator modifiers, which have FALT.
constexpr unsigned MK_CONTROL = 0x8;

// Virtual keys (WM_KEYDOWN's wParam, accelerator keys); digits and letters are their
// upper-case characters.
constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_CONTROL = 0x11;
// The Alt key, despite the name.
constexpr unsigned VK_MENU = 0x12;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_F1 = 0x70;  // F1..F12 are 0x70..0x7B
constexpr unsigned VK_F2 = 0x71;
constexpr unsigned VK_F12 = 0x7B;
constexpr unsigned VK_OEM_2 = 0xBF;  // the "/?" key

// WM_SIZE kinds.
constexpr unsigned SIZE_RESTORED = 0;
constexpr unsigned SIZE_MINIMIZED = 1;
// Not interchangeable with the show commands: maximized is 2 here but 3 as SW_SHOWMAXIMIZED, and 2
// there means minimized.
constexpr unsigned SIZE_MAXIMIZED = 2;

// WM_SIZING edges (wParam); lParam points to the frame RECT being dragged.
constexpr unsigned WMSZ_LEFT = 1;
constexpr unsigned WMSZ_RIGHT = 2;
constexpr unsigned WMSZ_TOP = 3;
// A corner is the sum of its edges: top 3 + left 1 = 4, bottom 6 + right 2 = 8. The values are not
// bits, since 3 is the top edge and not left with right, so they have to be compared whole.
constexpr unsigned WMSZ_TOPLEFT = 4;
constexpr unsigned WMSZ_TOPRIGHT = 5;
constexpr unsigned WMSZ_BOTTOM = 6;
constexpr unsigned WMSZ_BOTTOMLEFT = 7;
constexpr unsigned WMSZ_BOTTOMRIGHT = 8;

// Hit-test answers.
constexpr int HTCLIENT = 1;
constexpr int HTBOTTOMRIGHT = 17;

// Icon sizes of WM_SETICON.
constexpr unsigned ICON_SMALL = 0;
constexpr unsigned ICON_BIG = 1;

// ---- Window styles ---------------------------------------------------------------
constexpr unsigned WS_OVERLAPPED = 0x00000000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_THICKFRAME = 0x00040000;
constexpr unsigned WS_SYSMENU = 0x00080000;
constexpr unsigned WS_HSCROLL = 0x00100000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_BORDER = 0x00800000;
// Two bits, one of which is WS_BORDER. A plain non-zero test is also true for a window with only a
// border; a caption is there when style & WS_CAPTION equals WS_CAPTION.
constexpr unsigned WS_CAPTION = 0x00C00000;
// Same bit as WS_TABSTOP, just as WS_MINIMIZEBOX is the same bit as WS_GROUP. Which meaning holds
// depends on whether the style belongs to a top-level window or to a control.
constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;
constexpr unsigned WS_MINIMIZEBOX = 0x00020000;
constexpr unsigned WS_CLIPCHILDREN = 0x02000000;
constexpr unsigned WS_DISABLED = 0x08000000;
constexpr unsigned WS_VISIBLE = 0x10000000;
// In a control template this bit is reused as CONTROL_HIDDEN, so a template style must not carry
// it merely to say that the control is a child.
constexpr unsigned WS_CHILD = 0x40000000;
// The top bit of 32, so styles need to stay unsigned; held in an int, a popup's style is negative.
constexpr unsigned WS_POPUP = 0x80000000;
// The sum of WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX: 0xC00000 +
// 0x80000 + 0x40000 + 0x20000 + 0x10000.
constexpr unsigned WS_OVERLAPPEDWINDOW = 0x00CF0000;
// Belongs to the separate extended style word; in an ordinary style 0x8 means something else, such
// as LBS_MULTIPLESEL or ES_UPPERCASE.
constexpr unsigned WS_EX_TOPMOST = 0x00000008;

// Class styles.
constexpr unsigned CS_VREDRAW = 0x0001;
constexpr unsigned CS_HREDRAW = 0x0002;
constexpr unsigned CS_DBLCLKS = 0x0008;

// The smallest int, a marker and not a coordinate. It has to be tested for before any arithmetic,
// because negating it or subtracting from it overflows.
constexpr int CW_USEDEFAULT = (int)0x80000000;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
// Same value as SW_SHOWMAXIMIZED, so a switch cannot have a case for both.
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Set_Window_Pos flags.
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
// The SWP_NO flags name what stays as it is, so 0 asks for size, position and order all to change,
// and 0x1 | 0x2 | 0x4 = 0x7 leaves all three alone.
constexpr unsigned SWP_NOZORDER = 0x0004;
constexpr unsigned SWP_NOREDRAW = 0x0008;
constexpr unsigned SWP_NOACTIVATE = 0x0010;
constexpr unsigned SWP_SHOWWINDOW = 0x0040;
constexpr unsigned SWP_HIDEWINDOW = 0x0080;

// Window data slots (Get_Window_Long / Set_Window_Long).
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWLP_USERDATA = -21;
constexpr int DWLP_MSGRESULT = 0;
// Dialog slots are byte offsets 8 apart, room for one 64-bit value each, while the window's own
// slots are negative, so the two sets cannot collide.
constexpr int DWLP_DLGPROC = 8;
constexpr int DWLP_USER = 16;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYMENU = 15;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

// System colours.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;

// ---- Dialogs -------------------------------------------------------------------------
constexpr unsigned DS_SETFONT = 0x0040;
constexpr unsigned DS_MODALFRAME = 0x0080;
constexpr unsigned DS_CENTER = 0x0800;
constexpr unsigned DM_GETDEFID = WM_USER + 0;
constexpr unsigned DM_SETDEFID = WM_USER + 1;
// Sits in the high word of the answer to DM_GETDEFID when there is a default button, with its id
// in the low word. For id 1 the answer is 0x534B0001.
constexpr unsigned DC_HASDEFID = 0x534B;

// A template control with this bit starts hidden (template controls are visible
// otherwise; the bit is free because every control is a child anyway).
constexpr unsigned CONTROL_HIDDEN = WS_CHILD;

// ---- Buttons ---------------------------------------------------------------------
constexpr unsigned BS_PUSHBUTTON = 0x0;
constexpr unsigned BS_DEFPUSHBUTTON = 0x1;
constexpr unsigned BS_CHECKBOX = 0x2;
constexpr unsigned BS_AUTOCHECKBOX = 0x3;
constexpr unsigned BS_RADIOBUTTON = 0x4;
constexpr unsigned BS_3STATE = 0x5;
constexpr unsigned BS_AUTO3STATE = 0x6;
constexpr unsigned BS_GROUPBOX = 0x7;
constexpr unsigned BS_AUTORADIOBUTTON = 0x9;
// The button types are numbers and not bits, so the type is masked out and then compared: 0x2003 &
// 0xF is 3, an automatic check box with BS_MULTILINE. Testing single bits would confuse
// BS_AUTORADIOBUTTON (9) with BS_DEFPUSHBUTTON (1).
constexpr unsigned BS_TYPEMASK = 0xF;
constexpr unsigned BS_LEFTTEXT = 0x20;
constexpr unsigned BS_MULTILINE = 0x2000;

constexpr unsigned BM_GETCHECK = 0x00F0;
constexpr unsigned BM_SETCHECK = 0x00F1;
constexpr unsigned BM_GETSTATE = 0x00F2;
constexpr unsigned BM_SETSTYLE = 0x00F4;
constexpr unsigned BM_CLICK = 0x00F5;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
// Also non-zero, so code that means "checked" has to compare with BST_CHECKED.
constexpr int BST_INDETERMINATE = 2;
// Zero, like a menu choice's high word: a button and a menu item with the same id produce the same
// wparam.
constexpr unsigned BN_CLICKED = 0;
constexpr unsigned BN_DOUBLECLICKED = 5;

// ---- Statics ---------------------------------------------------------------------
constexpr unsigned SS_LEFT = 0x0;
constexpr unsigned SS_CENTER = 0x1;
constexpr unsigned SS_RIGHT = 0x2;
constexpr unsigned SS_BLACKFRAME = 0x7;
constexpr unsigned SS_LEFTNOWORDWRAP = 0xC;
constexpr unsigned SS_OWNERDRAW = 0xD;
constexpr unsigned SS_ETCHEDFRAME = 0x12;
// Equals SS_PICTURE_AREA, which takes the all-ones type value. That type is recognised only by
// comparing the masked style for equality; a non-zero test would match every type but SS_LEFT.
// Flags from SS_NOPREFIX up lie above the mask and combine freely with a type.
constexpr unsigned SS_TYPEMASK = 0x1F;
// The layer's own static type: a place the dialog paints on; the control paints nothing.
constexpr unsigned SS_PICTURE_AREA = 0x1F;
constexpr unsigned SS_NOPREFIX = 0x80;
constexpr unsigned SS_NOTIFY = 0x100;
constexpr unsigned SS_CENTERIMAGE = 0x200;
constexpr unsigned SS_SUNKEN = 0x1000;
constexpr unsigned STN_CLICKED = 0;
constexpr unsigned STN_DBLCLK = 1;

// ---- Edits -----------------------------------------------------------------------
constexpr unsigned ES_LEFT = 0x0;
constexpr unsigned ES_CENTER = 0x1;
constexpr unsigned ES_RIGHT = 0x2;
constexpr unsigned ES_MULTILINE = 0x4;
constexpr unsigned ES_UPPERCASE = 0x8;
constexpr unsigned ES_PASSWORD = 0x20;
constexpr unsigned ES_AUTOVSCROLL = 0x40;
constexpr unsigned ES_AUTOHSCROLL = 0x80;
constexpr unsigned ES_READONLY = 0x800;
constexpr unsigned ES_WANTRETURN = 0x1000;
constexpr unsigned ES_NUMBER = 0x2000;

constexpr unsigned EM_GETSEL = 0x00B0;
constexpr unsigned EM_SETSEL = 0x00B1;
constexpr unsigned EM_GETLINECOUNT = 0x00BA;
constexpr unsigned EM_REPLACESEL = 0x00C2;
constexpr unsigned EM_LIMITTEXT = 0x00C5;
// Read-only edits ask for their colours with WM_CTLCOLORSTATIC, so switching this also changes
// which colour message the dialog has to answer.
constexpr unsigned EM_SETREADONLY = 0x00CF;
constexpr unsigned EN_SETFOCUS = 0x0100;
constexpr unsigned EN_KILLFOCUS = 0x0200;
// Travels in the high word of WM_COMMAND: for an edit with id 100 the wparam is 0x03000064.
constexpr unsigned EN_CHANGE = 0x0300;

// ---- List boxes ------------------------------------------------------------------
constexpr unsigned LBS_NOTIFY = 0x1;
constexpr unsigned LBS_SORT = 0x2;
constexpr unsigned LBS_MULTIPLESEL = 0x8;
constexpr unsigned LBS_OWNERDRAWFIXED = 0x10;
constexpr unsigned LBS_HASSTRINGS = 0x40;
constexpr unsigned LBS_USETABSTOPS = 0x80;
constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x100;
constexpr unsigned LBS_EXTENDEDSEL = 0x800;
constexpr unsigned LBS_NOSEL = 0x4000;

constexpr unsigned LB_ADDSTRING = 0x0180;
constexpr unsigned LB_INSERTSTRING = 0x0181;
constexpr unsigned LB_DELETESTRING = 0x0182;
constexpr unsigned LB_RESETCONTENT = 0x0184;
constexpr unsigned LB_SETSEL = 0x0185;
constexpr unsigned LB_SETCURSEL = 0x0186;
constexpr unsigned LB_GETSEL = 0x0187;
constexpr unsigned LB_GETCURSEL = 0x0188;
constexpr unsigned LB_GETTEXT = 0x0189;
constexpr unsigned LB_GETTEXTLEN = 0x018A;
constexpr unsigned LB_GETCOUNT = 0x018B;
constexpr unsigned LB_SELECTSTRING = 0x018C;
constexpr unsigned LB_GETTOPINDEX = 0x018E;
constexpr unsigned LB_FINDSTRING = 0x018F;
constexpr unsigned LB_GETSELCOUNT = 0x0190;
constexpr unsigned LB_GETSELITEMS = 0x0191;
constexpr unsigned LB_SETTABSTOPS = 0x0192;
constexpr unsigned LB_SETTOPINDEX = 0x0197;
constexpr unsigned LB_GETITEMRECT = 0x0198;
constexpr unsigned LB_GETITEMDATA = 0x0199;
constexpr unsigned LB_SETITEMDATA = 0x019A;
constexpr unsigned LB_SETITEMHEIGHT = 0x01A0;
constexpr unsigned LB_GETITEMHEIGHT = 0x01A1;
constexpr unsigned LB_FINDSTRINGEXACT = 0x01A2;
// Failure is -1 because 0 is a valid index. The answer has to stay signed and be compared with
// LB_ERR; a test for zero would take the first item for a failure.
constexpr LRESULT LB_ERR = -1;
constexpr unsigned LBN_SELCHANGE = 1;
constexpr unsigned LBN_DBLCLK = 2;
constexpr unsigned LBN_SETFOCUS = 4;
constexpr unsigned LBN_KILLFOCUS = 5;

// ---- Combo boxes -----------------------------------------------------------------
constexpr unsigned CBS_DROPDOWN = 0x2;
// Contains the CBS_DROPDOWN bit, so the two are told apart by comparing style & 0x3 with the whole
// value.
constexpr unsigned CBS_DROPDOWNLIST = 0x3;
constexpr unsigned CBS_OWNERDRAWFIXED = 0x10;
constexpr unsigned CBS_SORT = 0x100;
constexpr unsigned CBS_HASSTRINGS = 0x200;

constexpr unsigned CB_ADDSTRING = 0x0143;
constexpr unsigned CB_DELETESTRING = 0x0144;
constexpr unsigned CB_GETCOUNT = 0x0146;
constexpr unsigned CB_GETCURSEL = 0x0147;
constexpr unsigned CB_GETLBTEXT = 0x0148;
constexpr unsigned CB_GETLBTEXTLEN = 0x0149;
constexpr unsigned CB_INSERTSTRING = 0x014A;
constexpr unsigned CB_RESETCONTENT = 0x014B;
constexpr unsigned CB_FINDSTRING = 0x014C;
constexpr unsigned CB_SELECTSTRING = 0x014D;
constexpr unsigned CB_SETCURSEL = 0x014E;
constexpr unsigned CB_SHOWDROPDOWN = 0x014F;
constexpr unsigned CB_GETITEMDATA = 0x0150;
constexpr unsigned CB_SETITEMDATA = 0x0151;
constexpr unsigned CB_SETITEMHEIGHT = 0x0153;
constexpr unsigned CB_GETITEMHEIGHT = 0x0154;
constexpr unsigned CB_GETDROPPEDSTATE = 0x0157;
constexpr unsigned CB_FINDSTRINGEXACT = 0x0158;
constexpr LRESULT CB_ERR = -1;
constexpr unsigned CBN_SELCHANGE = 1;
constexpr unsigned CBN_DBLCLK = 2;
constexpr unsigned CBN_SETFOCUS = 3;
// The same number as LBN_SETFOCUS. Focus codes differ between combo and list boxes, so a handler
// shared by both needs to know which control sent the code.
constexpr unsigned CBN_KILLFOCUS = 4;
constexpr unsigned CBN_DROPDOWN = 7;
constexpr unsigned CBN_CLOSEUP = 8;

// ---- Owner-drawn items -------------------------------------------------------------
constexpr unsigned ODT_LISTBOX = 2;
constexpr unsigned ODT_COMBOBOX = 3;
constexpr unsigned ODT_BUTTON = 4;
constexpr unsigned ODT_STATIC = 5;
constexpr unsigned ODA_DRAWENTIRE = 0x1;
constexpr unsigned ODA_SELECT = 0x2;
constexpr unsigned ODA_FOCUS = 0x4;
constexpr unsigned ODS_SELECTED = 0x1;
constexpr unsigned ODS_DISABLED = 0x4;
constexpr unsigned ODS_FOCUS = 0x10;
// The item being drawn is the one in the combo's closed field and not a row of its list.
constexpr unsigned ODS_COMBOBOXEDIT = 0x1000;

// Describes one item, or a whole button or static, to be painted for an owner-drawn control.
// control_type holds an ODT_ value, to be compared whole; action and state hold ODA_ and ODS_
// bits, to be tested one by one.
struct DRAW_ITEM_RECORD {
    unsigned control_type;
    unsigned control_id;
    // The empty-list value has to be checked before this is used as an index, since as an unsigned
    // it is 4294967295.
    unsigned item;          // the item's index; (unsigned)-1 for an empty list
    unsigned action;
    unsigned state;
    WINDOW_HANDLE control;
    DC_HANDLE dc;
    RECT rect;
    uintptr_t item_data;
};

// A question and its answer in one record: the control type, id, item and item_data describe what
// is measured, and the procedure writes item_width and item_height back.
struct MEASURE_ITEM_RECORD {
    unsigned control_type;
    unsigned control_id;
    unsigned item;
    unsigned item_width;
    unsigned item_height;
    uintptr_t item_data;
};

// ---- Notifications (WM_NOTIFY) -------------------------------------------------------
struct NOTIFY_HEADER {
    WINDOW_HANDLE from;
    uintptr_t id_from;
    // Negative, so it is compared as a signed int. The NM_, LVN_ and UDN_ codes here do not
    // overlap, so the code tells which larger record the header begins.
    int code;
};

constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RETURN = -4;
constexpr int NM_RCLICK = -5;
constexpr int NM_SETFOCUS = -7;
constexpr int NM_KILLFOCUS = -8;

// ---- Progress bar --------------------------------------------------------------------
constexpr unsigned PBM_SETRANGE = WM_USER + 1;
constexpr unsigned PBM_SETPOS = WM_USER + 2;
constexpr unsigned PBM_DELTAPOS = WM_USER + 3;
constexpr unsigned PBM_SETSTEP = WM_USER + 4;
constexpr unsigned PBM_STEPIT = WM_USER + 5;
// Takes the two ends as separate values. PBM_SETRANGE packs both into one lparam as 16-bit halves,
// where a maximum of 100000 would shrink to 34464.
constexpr unsigned PBM_SETRANGE32 = WM_USER + 6;
constexpr unsigned PBM_GETPOS = WM_USER + 8;

// ---- Status bar ------------------------------------------------------------------------
constexpr unsigned SB_SETTEXT = WM_USER + 1;
constexpr unsigned SB_GETTEXT = WM_USER + 2;
constexpr unsigned SB_GETTEXTLENGTH = WM_USER + 3;
constexpr unsigned SB_SETPARTS = WM_USER + 4;
constexpr unsigned SB_GETPARTS = WM_USER + 6;
constexpr unsigned SB_SETMINHEIGHT = WM_USER + 8;
constexpr unsigned SB_GETRECT = WM_USER + 10;
constexpr unsigned SBT_NOBORDERS = 0x0100;
// Combined with the part number in SB_SETTEXT's wparam, whose low byte stays free for it: an
// owner-drawn part 2 is 0x1002.
constexpr unsigned SBT_OWNERDRAW = 0x1000;

// ---- Trackbar ------------------------------------------------------------------------
constexpr unsigned TBS_AUTOTICKS = 0x1;
constexpr unsigned TBS_VERT = 0x2;
constexpr unsigned TBM_GETPOS = WM_USER;
constexpr unsigned TBM_GETRANGEMIN = WM_USER + 1;
constexpr unsigned TBM_GETRANGEMAX = WM_USER + 2;
constexpr unsigned TBM_SETPOS = WM_USER + 5;
constexpr unsigned TBM_SETRANGE = WM_USER + 6;
constexpr unsigned TBM_SETRANGEMIN = WM_USER + 7;
constexpr unsigned TBM_SETRANGEMAX = WM_USER + 8;
constexpr unsigned TBM_SETTICFREQ = WM_USER + 20;
constexpr unsigned TBM_SETPAGESIZE = WM_USER + 21;
constexpr unsigned TBM_SETLINESIZE = WM_USER + 23;

// Scroll codes of WM_HSCROLL / WM_VSCROLL (trackbars and up-down controls).
constexpr unsigned SB_LINEUP = 0;
// These SB_ names are scroll codes carried inside a message, unlike the status bar's SB_ names,
// which are mostly messages themselves.
constexpr unsigned SB_LINEDOWN = 1;
constexpr unsigned SB_PAGEUP = 2;
constexpr unsigned SB_PAGEDOWN = 3;
constexpr unsigned SB_THUMBPOSITION = 4;
constexpr unsigned SB_THUMBTRACK = 5;
constexpr unsigned SB_ENDSCROLL = 8;
// The TB_ codes repeat the SB_ values, so one handler can serve trackbars and scroll bars, but a
// switch cannot list both names of a value.
constexpr unsigned TB_THUMBPOSITION = 4;
constexpr unsigned TB_THUMBTRACK = 5;
constexpr unsigned TB_ENDTRACK = 8;

// ---- Up-down control -------------------------------------------------------------------
constexpr unsigned UDS_WRAP = 0x1;
constexpr unsigned UDS_SETBUDDYINT = 0x2;
constexpr unsigned UDS_ALIGNRIGHT = 0x4;
constexpr unsigned UDS_AUTOBUDDY = 0x10;
constexpr unsigned UDS_ARROWKEYS = 0x20;
constexpr unsigned UDS_HORZ = 0x40;
constexpr unsigned UDS_NOTHOUSANDS = 0x80;
constexpr unsigned UDM_SETRANGE = WM_USER + 101;
constexpr unsigned UDM_GETRANGE = WM_USER + 102;
constexpr unsigned UDM_SETPOS = WM_USER + 103;
constexpr unsigned UDM_GETPOS = WM_USER + 104;
constexpr unsigned UDM_SETBUDDY = WM_USER + 105;
constexpr unsigned UDM_GETBUDDY = WM_USER + 106;
constexpr unsigned UDM_SETRANGE32 = WM_USER + 111;
constexpr unsigned UDM_GETRANGE32 = WM_USER + 112;
constexpr unsigned UDM_SETPOS32 = WM_USER + 113;
constexpr unsigned UDM_GETPOS32 = WM_USER + 114;
constexpr int UDN_DELTAPOS = -722;

// The header comes first, so a pointer to the NOTIFY_HEADER of a UDN_DELTAPOS notification can be
// cast to this record. The proposed value is position + delta: 5 with -1 asks for 4.
struct UP_DOWN_NOTIFY {
    NOTIFY_HEADER header;
    int position;  // before the change
    int delta;     // +1 up, -1 down; a procedure may change it or return 1 to refuse
};

// ---- Scroll bar --------------------------------------------------------------------------
constexpr unsigned SBS_VERT = 0x1;
constexpr unsigned SBM_SETPOS = 0x00E0;
constexpr unsigned SBM_GETPOS = 0x00E1;
constexpr unsigned SBM_SETRANGE = 0x00E2;

// ---- List view (report mode) -------------------------------------------------------------
constexpr unsigned LVS_REPORT = 0x1;
constexpr unsigned LVS_SINGLESEL = 0x4;
constexpr unsigned LVS_SHOWSELALWAYS = 0x8;
constexpr unsigned LVS_NOSORTHEADER = 0x8000;
// Extended styles have their own word, set with LVM_SETEXTENDEDLISTVIEWSTYLE. Put into the
// ordinary style, this value would read as LVS_REPORT.
constexpr unsigned LVS_EX_GRIDLINES = 0x1;
constexpr unsigned LVS_EX_HEADERDRAGDROP = 0x10;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

// List view messages start well above the WM_USER ranges of the other controls, the highest of
// which is 0x0472, so they do not clash with them.
constexpr unsigned LVM_FIRST = 0x1000;
constexpr unsigned LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr unsigned LVM_GETITEM = LVM_FIRST + 5;
constexpr unsigned LVM_SETITEM = LVM_FIRST + 6;
constexpr unsigned LVM_INSERTITEM = LVM_FIRST + 7;
constexpr unsigned LVM_DELETEITEM = LVM_FIRST + 8;
constexpr unsigned LVM_DELETEALLITEMS = LVM_FIRST + 9;
// Searches after the given item, with -1 to begin at the top. Passing each answer back in walks
// all matches, for example the selected rows with LVNI_SELECTED, until -1 comes back.
constexpr unsigned LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr unsigned LVM_FINDITEM = LVM_FIRST + 13;
constexpr unsigned LVM_GETITEMRECT = LVM_FIRST + 14;     // lparam: RECT*, client coordinates
constexpr unsigned LVM_GETSTRINGWIDTH = LVM_FIRST + 17;  // lparam: const char*, in the control's font
constexpr unsigned LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr unsigned LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr unsigned LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr unsigned LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr unsigned LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr unsigned LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr unsigned LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr unsigned LVM_GETHEADER = LVM_FIRST + 31;
constexpr unsigned LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr unsigned LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr unsigned LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr unsigned LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr unsigned LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr unsigned LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr unsigned LVM_SORTITEMS = LVM_FIRST + 48;
constexpr unsigned LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr unsigned LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr unsigned LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr unsigned LVM_SETCOLUMNORDERARRAY = LVM_FIRST + 58;  // wparam: count, lparam: const int*
constexpr unsigned LVM_GETCOLUMNORDERARRAY = LVM_FIRST + 59;  // wparam: count, lparam: int*
constexpr unsigned LVM_SORTITEMSEX = LVM_FIRST + 81;
// The list view's header: its number of columns.
constexpr unsigned HDM_GETITEMCOUNT = 0x1200;

constexpr unsigned LVIF_TEXT = 0x1;
constexpr unsigned LVIF_PARAM = 0x4;
constexpr unsigned LVIF_STATE = 0x8;
constexpr unsigned LVIS_FOCUSED = 0x1;
constexpr unsigned LVIS_SELECTED = 0x2;
constexpr unsigned LVNI_ALL = 0x0;
constexpr unsigned LVNI_FOCUSED = 0x1;
constexpr unsigned LVNI_SELECTED = 0x2;
constexpr unsigned LVCF_FMT = 0x1;
constexpr unsigned LVCF_WIDTH = 0x2;
constexpr unsigned LVCF_TEXT = 0x4;
constexpr unsigned LVCF_SUBITEM = 0x8;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
// Right and centre are the other way round from SS_ and ES_ alignment, where centre is 1 and right
// is 2, so the values cannot be passed across.
constexpr int LVCFMT_CENTER = 2;
// Negative widths are requests and not sizes, so a computed width that drops below zero could be
// taken for one of them.
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
constexpr unsigned LVFI_PARAM = 0x1;
constexpr unsigned LVFI_STRING = 0x2;

constexpr int LVN_ITEMCHANGED = -101;
constexpr int LVN_DELETEALLITEMS = -104;
constexpr int LVN_COLUMNCLICK = -108;

// One record serves for setting, inserting and reading. mask holds the LVIF_ bits that say which
// of text, param and state take part; no bit defined here covers image.
struct LIST_VIEW_ITEM {
    unsigned mask;
    int item;
    // 0 is the item's own first column; the further columns count from 1.
    int sub_item;
    unsigned state;
    // Only the bits set here are taken from state. A state of 0 with LVIS_SELECTED here deselects
    // the row and leaves its focus alone.
    unsigned state_mask;
    char* text;
    // The size of the buffer behind text when text is being read; when it is being set, the string
    // ends at its zero byte.
    int text_max;
    int image;
    // The caller's own value for the row. LVM_SORTITEMS hands it to the compare function, and
    // LVFI_PARAM finds a row by it, which still works after sorting has changed the indexes.
    LPARAM param;
};

// As with items, mask decides which fields count, here through the LVCF_ bits for format, width,
// text and sub_item.
struct LIST_VIEW_COLUMN {
    unsigned mask;
    int format;
    int width;
    char* text;
    int text_max;
    int sub_item;
};

// flags selects the key: LVFI_STRING searches by text and LVFI_PARAM by param.
struct LIST_VIEW_FIND {
    unsigned flags;
    const char* text;
    LPARAM param;
};

// Begins with the header, so the NOTIFY_HEADER pointer of an LVN_ notification can be cast to it.
struct LIST_VIEW_NOTIFY {
    NOTIFY_HEADER header;
    int item;
    int sub_item;
    unsigned new_state;
    // Compared with new_state to find what happened: a row has just been selected when
    // LVIS_SELECTED is in new_state but not here. One click can notify for both the row losing the
    // selection and the row gaining it.
    unsigned old_state;
    unsigned changed;
    POINT action;
    LPARAM param;
};

// LVM_SORTITEMS passes item params, LVM_SORTITEMSEX item indexes.
using LIST_VIEW_COMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sort_param);

// ---- Paint record ---------------------------------------------------------------------
struct PAINT_RECORD {
    DC_HANDLE dc;
    // True when the background still has to be erased by the code that paints.
    bool erase;
    // The part that needs repainting, which may be smaller than the window, so it is no measure of
    // the window's size.
    RECT paint;
};
