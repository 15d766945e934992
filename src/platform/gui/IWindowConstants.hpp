#pragma once
// Numbers shared by the window layer and the programs that use it: event ids, system
// commands, dialog results, menu-item and accelerator flags, virtual keys, window and
// control style bits. They are this class library's own values; the resource tables
// and the windows agree on them.

// Events that pass through a window's handlers.
constexpr unsigned long WM_DESTROY = 0x0002;
constexpr unsigned long WM_COMMAND = 0x0020;
constexpr unsigned long WM_SYSCOMMAND = 0x0021;
constexpr unsigned long WM_CLOSE = 0x0029;
constexpr unsigned long WM_BUTTON1DOWN = 0x0071;
constexpr unsigned long WM_BUTTON1UP = 0x0072;
constexpr unsigned long WM_BUTTON1DBLCLK = 0x0073;
constexpr unsigned long WM_BUTTON2DOWN = 0x0074;
constexpr unsigned long WM_BUTTON2UP = 0x0075;
constexpr unsigned long WM_BUTTON2DBLCLK = 0x0076;
constexpr unsigned long WM_BUTTON3DOWN = 0x0077;
constexpr unsigned long WM_BUTTON3UP = 0x0078;
constexpr unsigned long WM_BUTTON3DBLCLK = 0x0079;
constexpr unsigned long WM_BUTTON1CLICK = 0x0411;
constexpr unsigned long WM_BUTTON2CLICK = 0x0414;
constexpr unsigned long WM_BUTTON3CLICK = 0x0417;
// Sent to an edit control: parameter 1 true makes it read-only, false writeable.
constexpr unsigned long MLM_SETREADONLY = 0x01BF;

// System commands (WM_SYSCOMMAND, parameter 1).
constexpr unsigned long SC_CLOSE = 32772;

// Dialog results and the ids of the OK and Cancel push buttons.
constexpr unsigned long DID_OK = 1;
constexpr unsigned long DID_CANCEL = 2;

// Sources of a command (low half of WM_COMMAND's parameter 2).
constexpr unsigned short CMDSRC_OTHER = 0;
constexpr unsigned short CMDSRC_PUSHBUTTON = 1;
constexpr unsigned short CMDSRC_MENU = 2;
constexpr unsigned short CMDSRC_ACCELERATOR = 3;

// Menu-item styles and attributes.
constexpr unsigned short MIS_TEXT = 0x0001;
constexpr unsigned short MIS_SEPARATOR = 0x0004;
constexpr unsigned short MIS_SUBMENU = 0x0010;
constexpr unsigned short MIS_SYSCOMMAND = 0x0040;
constexpr unsigned short MIA_CHECKED = 0x2000;
constexpr unsigned short MIA_DISABLED = 0x4000;

// Accelerator flags.
constexpr unsigned short AF_CHAR = 0x0001;
constexpr unsigned short AF_VIRTUALKEY = 0x0002;
constexpr unsigned short AF_SHIFT = 0x0008;
constexpr unsigned short AF_CONTROL = 0x0010;
constexpr unsigned short AF_ALT = 0x0020;
constexpr unsigned short AF_SYSCOMMAND = 0x0100;

// Virtual keys (accelerator keys with AF_VIRTUALKEY).
constexpr unsigned short VK_BACKSPACE = 0x05;
constexpr unsigned short VK_TAB = 0x06;
constexpr unsigned short VK_NEWLINE = 0x08;
constexpr unsigned short VK_ESC = 0x0F;
constexpr unsigned short VK_SPACE = 0x10;
constexpr unsigned short VK_PAGEUP = 0x11;
constexpr unsigned short VK_PAGEDOWN = 0x12;
constexpr unsigned short VK_END = 0x13;
constexpr unsigned short VK_HOME = 0x14;
constexpr unsigned short VK_LEFT = 0x15;
constexpr unsigned short VK_UP = 0x16;
constexpr unsigned short VK_RIGHT = 0x17;
constexpr unsigned short VK_DOWN = 0x18;
constexpr unsigned short VK_INSERT = 0x1A;
constexpr unsigned short VK_DELETE = 0x1B;
constexpr unsigned short VK_ENTER = 0x1E;
constexpr unsigned short VK_F1 = 0x20; // VK_F1 + n - 1 is key Fn, up to F24
constexpr unsigned short VK_F2 = 0x21;
constexpr unsigned short VK_F3 = 0x22;
constexpr unsigned short VK_F4 = 0x23;
constexpr unsigned short VK_F5 = 0x24;
constexpr unsigned short VK_F6 = 0x25;
constexpr unsigned short VK_F7 = 0x26;
constexpr unsigned short VK_F8 = 0x27;
constexpr unsigned short VK_F9 = 0x28;
constexpr unsigned short VK_F10 = 0x29;
constexpr unsigned short VK_F11 = 0x2A;
constexpr unsigned short VK_F12 = 0x2B;
constexpr unsigned short VK_F24 = 0x37;

// Window styles (every window).
constexpr unsigned long WS_VISIBLE = 0x80000000;
constexpr unsigned long WS_DISABLED = 0x40000000;
constexpr unsigned long WS_CLIPSIBLINGS = 0x10000000;
constexpr unsigned long WS_SAVEBITS = 0x04000000;
constexpr unsigned long WS_GROUP = 0x00010000;
constexpr unsigned long WS_TABSTOP = 0x00020000;

// Frame styles (first word of a frame's style) and frame creation flags.
constexpr unsigned long FS_ACCELTABLE = 0x00000002;
constexpr unsigned long FS_TASKLIST = 0x00000008;
constexpr unsigned long FS_DLGBORDER = 0x00000080;
constexpr unsigned long FS_BORDER = 0x00000100;
constexpr unsigned long FS_SIZEBORDER = 0x00000800;
constexpr unsigned long FS_DBE_APPSTAT = 0x00008000;
constexpr unsigned long FCF_TITLEBAR = 0x00000001;
constexpr unsigned long FCF_SYSMENU = 0x00000002;
constexpr unsigned long FCF_MINBUTTON = 0x00000010;
constexpr unsigned long FCF_MAXBUTTON = 0x00000020;

// Control styles of dialog-template items.
constexpr unsigned long SS_TEXT = 0x0001;
constexpr unsigned long DT_LEFT = 0x0000;
constexpr unsigned long DT_TOP = 0x0000;
constexpr unsigned long DT_CENTER = 0x0100;
constexpr unsigned long DT_RIGHT = 0x0200;
constexpr unsigned long DT_VCENTER = 0x0400;
constexpr unsigned long DT_BOTTOM = 0x0800;
constexpr unsigned long DT_WORDBREAK = 0x4000;
constexpr unsigned long LS_MULTIPLESEL = 0x0001;
constexpr unsigned long LS_HORZSCROLL = 0x0008;
constexpr unsigned long BS_PUSHBUTTON = 0x0000;
constexpr unsigned long BS_DEFAULT = 0x0400;

// Edit-control styles.
constexpr unsigned long MLS_WORDWRAP = 0x0001;
constexpr unsigned long MLS_BORDER = 0x0002;
constexpr unsigned long MLS_VSCROLL = 0x0004;
constexpr unsigned long MLS_HSCROLL = 0x0008;
constexpr unsigned long MLS_READONLY = 0x0010;

// Font dialog style: offer only bitmap (here: fixed-pitch) fonts.
constexpr unsigned long FNTS_BITMAPONLY = 0x0100;
