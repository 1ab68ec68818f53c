#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The control's interface description as data: the identity of the library and its
// types, the members of the default interface with their dispatch ids and help strings,
// the events, and the property pages. Hosts and tools (the Designer plugin's tooltips,
// anyone who wants the old dispatch ids) read it from here; nothing else repeats it.
namespace quartzel::typeinfo {

inline constexpr std::string_view ProgId = "QuartzelControl.Quartzel";
inline constexpr std::string_view LibraryName = "QuartzelControl";
inline constexpr std::string_view LibraryTitle = "Quartzel Control";
inline constexpr int LibraryVersionMajor = 6;
inline constexpr int LibraryVersionMinor = 0;

// The version block of the library file.
inline constexpr int FileVersionMajor = 1;
inline constexpr int FileVersionMinor = 0;
inline constexpr int FileVersionRevision = 0;
inline constexpr std::string_view FileVersionText = "1.00";
inline constexpr std::string_view FileDescription = "ActiveX Control";
inline constexpr std::string_view ProductName = "Quartzel ActiveX Control";
inline constexpr std::string_view InternalName = "Quartzel Control";

// Fixed identifiers, assigned once; they never change between builds.
struct Identifier
{
    std::string_view item;
    std::string_view name;
    std::string_view guid;
};

inline constexpr std::array<Identifier, 10> Identifiers{{
    {"type library", "QuartzelControl", "{EDBD4E6D-3460-448D-8482-E00A018446E9}"},
    {"control class", "Quartzel", "{48175FD5-6CCE-435A-A585-FEDA67F32FD2}"},
    {"default interface", "_Quartzel", "{50620687-0493-4493-BA13-C34A5A0886F8}"},
    {"event interface", "__Quartzel", "{8C489DA6-6D2E-4C30-B384-A061ADCD1099}"},
    {"global class", "GlobalConstants", "{F406D736-C533-4BE9-8C5F-670D4E576DA7}"},
    {"global class interface", "_GlobalConstants", "{1B835119-3496-4A55-871F-23F735DF09F4}"},
    {"property page class", "General", "{811508C9-1AF0-4D1A-BCF3-0957EE8EE20F}"},
    {"property page interface", "_General", "{AA5520F1-0DE8-430B-B40F-0406758C2D26}"},
    {"enumeration", "ecTimeFormatConstants", "{9ACE7E96-AB36-4F3C-965C-12225CC99CC2}"},
    {"enumeration", "ecStyleConstants", "{BDF0A580-CD54-4E4E-A1A9-7C45E45C8CB4}"},
}};

enum class MemberKind : std::uint8_t {
    Method,
    PropertyGetLet,  // read and write by value
    PropertyGetSet,  // read, and write by reference (objects)
    PropertyGet,     // read only
};

struct Member
{
    std::string_view name;
    MemberKind kind;
    std::int32_t dispId;
    std::string_view type;
    std::string_view help; // empty where the member has none
    bool hidden;
    bool browsable;
};

// The default interface _Quartzel, members in their published order.
inline constexpr std::array<Member, 21> Members{{
    {"AboutBox", MemberKind::Method, -552, "none", "Displays the about box for the control.", true, true},
    {"AlarmColor", MemberKind::PropertyGetLet, 0x6803000F, "OLE_COLOR", "Returns/sets the foreground color used to display the alarm status in the object.", false, true},
    {"AlarmEnabled", MemberKind::PropertyGetLet, 0x6803000E, "Boolean", "Returns/sets if the alarm event is enabled or disabled.", false, true},
    {"AlarmTime", MemberKind::PropertyGetLet, 0x6803000D, "String", "Returns/sets the time the alarm event is set for.", false, true},
    {"AMPMColor", MemberKind::PropertyGetLet, 0x6803000C, "OLE_COLOR", "Returns/sets the foreground color used to display Am/Pm in the object.", false, true},
    {"BackColor", MemberKind::PropertyGetLet, 0x6803000B, "OLE_COLOR", "Returns/sets the background color used to display text and graphics in an object.", false, true},
    {"CurrentTime", MemberKind::PropertyGet, 0x6803000A, "String", "Returns the current time in format set by TimeFormat.", false, false},
    {"DigitalBackColor", MemberKind::PropertyGetLet, 0x68030009, "OLE_COLOR", "Returns/sets the background color used to display text in the control.", false, true},
    {"Enabled", MemberKind::PropertyGetLet, -514, "Boolean", "Returns/sets a value that determines whether an object can respond to user-generated events.", false, true},
    {"EnabledOnlyRuntime", MemberKind::PropertyGetLet, 0x68030008, "Boolean", "Returns/sets whether the object updates during design time.", false, true},
    {"Flash", MemberKind::PropertyGetLet, 0x68030007, "Boolean", "Returns/sets whether the time seperator flashes.", false, true},
    {"ForeColor", MemberKind::PropertyGetLet, 0x68030006, "OLE_COLOR", "Returns/sets the foreground color used to display text and graphics in an object.", false, true},
    {"FormatTime", MemberKind::Method, 0x60030014, "String (TheTime As String, TimeFormat As ecTimeFormatConstants)", "", false, true},
    {"hDc", MemberKind::PropertyGet, 0x68030005, "Variant (Long)", "Returns a handle provided by the Microsoft Windows operating environment to the device context of an object.", false, true},
    {"hWnd", MemberKind::PropertyGet, -515, "Variant (Long)", "Returns a handle to a form or control.", false, false},
    {"MouseIcon", MemberKind::PropertyGetSet, 0x68030004, "Picture", "Sets a custom mouse icon.", false, true},
    {"MousePointer", MemberKind::PropertyGetLet, 0x68030003, "MousePointerConstants", "Returns/sets the type of mouse pointer displayed when over part of an object.", false, true},
    {"Parent", MemberKind::PropertyGet, 0x68030002, "Object", "", false, false},
    {"Refresh", MemberKind::Method, -550, "none", "", false, true},
    {"Style", MemberKind::PropertyGetLet, 0x68030001, "ecStyleConstants", "Returns/sets the display type of the control.", false, true},
    {"TimeFormat", MemberKind::PropertyGetLet, 0x68030000, "ecTimeFormatConstants", "Returns/sets the formatting of time displayed in the object.", false, true},
}};

struct Event
{
    int id;
    std::string_view name;
    std::string_view arguments;
};

// The event interface __Quartzel.
inline constexpr std::array<Event, 8> Events{{
    {1, "AlarmTriggered", ""},
    {2, "Click", ""},
    {3, "DblClick", ""},
    {4, "Hour", ""},
    {5, "HalfHour", ""},
    {6, "MouseDown", "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {7, "MouseMove", "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {8, "MouseUp", "Button As Integer, Shift As Integer, X As Single, Y As Single"},
}};

// The property pages the control names, in order.
inline constexpr std::array<std::string_view, 3> PropertyPages{"General", "StandardColor", "StandardPicture"};

// The member of that name (exact spelling), or nullptr.
constexpr const Member *findMember(std::string_view name) noexcept
{
    for (const Member &m : Members) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

} // namespace quartzel::typeinfo
