/*
 * Defines the numbers that tie the resource tables to the code that looks them up. An id needs to
 * be unique only within its kind: 601 is both MI_FILENEW and STR_ERROR_TITLE. A menu item and its
 * accelerator carry the same MI_ value, so one handler serves both.
 */
#pragma once
// The ids of the application's resources, controls, strings and menu commands.

// Frame resources (menu, accelerator table and title string share the id).
constexpr unsigned long WND_QUERY = 1000;
constexpr unsigned long WND_RESULTS = 1400;
// Edit-control window ids.
constexpr unsigned long WND_QUERY_MLE = 1500;
constexpr unsigned long WND_RESULTS_MLE = 1600;
// Dialog templates and their controls.
constexpr unsigned long DLG_PLEASEWAIT = 100;
constexpr unsigned long DLG_DATABASELIST = 200;
// Equals DLG_PLEASEWAIT, but this one names the frame window inside a dialog, not the template.
constexpr unsigned long DLG_FRAME_ID = 100;
constexpr unsigned long DID_PLEASEWAIT_TEXT = 101;
constexpr unsigned long DID_DATABASE_LIST = 201;

// Menu commands.
constexpr unsigned long MI_CONNECT = 401;
constexpr unsigned long MI_FILE = 402;
constexpr unsigned long MI_RUNQUERY = 403;
constexpr unsigned long MI_EDIT = 409;
constexpr unsigned long MI_SWITCHWINDOW = 413;
constexpr unsigned long MI_HELP = 414;
constexpr unsigned long MI_ABOUT = 415;
constexpr unsigned long MI_FILENEW = 601;
constexpr unsigned long MI_FILEOPEN = 602;
constexpr unsigned long MI_FILESAVE = 603;
constexpr unsigned long MI_FILESAVEAS = 604;
constexpr unsigned long MI_EDITCUT = 605;
constexpr unsigned long MI_EDITCOPY = 606;
constexpr unsigned long MI_EDITPASTE = 607;
constexpr unsigned long MI_EDITSELECTALL = 608;
constexpr unsigned long MI_EDITDESELECTALL = 609;
// Opens a submenu and is no command, although it lies between the command ids 609 and 611; a range
// test over 601 to 612 would take it in.
constexpr unsigned long MI_OPTIONS = 610;
constexpr unsigned long MI_OPTIONSFONT = 611;
constexpr unsigned long MI_OPTIONSWORDWRAP = 612;

// Strings.
constexpr unsigned long STR_COURIER = 204;
// The size is stored as text, so a caller that needs a number has to convert it.
constexpr unsigned long STR_COURIER_SIZE = 205;
constexpr unsigned long STR_RESULTS_FILE = 501;
constexpr unsigned long STR_CONNECTED = 502;
constexpr unsigned long STR_NOT_CONNECTED = 503;
constexpr unsigned long STR_TITLE_CONNECTED = 504;
constexpr unsigned long STR_WAIT_DATABASE_LIST = 505;
constexpr unsigned long STR_WAIT_CONNECT = 506;
constexpr unsigned long STR_WAIT_QUERY = 507;
constexpr unsigned long STR_NO_QUERY_TEXT = 531;
constexpr unsigned long STR_ERROR_TITLE = 601;
constexpr unsigned long STR_WARNING_TITLE = 602;
constexpr unsigned long STR_CANNOT_EMPTY = 603;
constexpr unsigned long STR_CANNOT_OPEN = 604;
constexpr unsigned long STR_CANNOT_SAVE = 605;
constexpr unsigned long STR_CANNOT_COPY = 606;
constexpr unsigned long STR_CANNOT_CUT = 607;
constexpr unsigned long STR_CANNOT_PASTE = 608;
constexpr unsigned long STR_FONT_DIALOG_TITLE = 609;
// Must stay equal to WND_QUERY, as STR_RESULTS_TITLE must to WND_RESULTS, because a frame finds
// its title by its own id.
constexpr unsigned long STR_QUERY_TITLE = 1000;
constexpr unsigned long STR_MLE_QUERY = 1300;
constexpr unsigned long STR_RESULTS_TITLE = 1400;
