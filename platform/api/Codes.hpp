#pragma once

#include "gs/Types.hpp"

/// The codes of the four dispatchers, each with its dispatcher and its arguments.
namespace HostCode {

constexpr UInt32 kGetMainWindow = GS::FourCC("hWND");           ///< Environment: void**
constexpr UInt32 kGetProject = GS::FourCC("PROJ");              ///< Environment: IO::Location*
constexpr UInt32 kGetLibGlobalSettings = GS::FourCC("GDOP");    ///< Environment: API_LibGlobalSettings*
constexpr UInt32 kChangeLibGlobalSettings = GS::FourCC("CDOP"); ///< Environment: API_LibGlobalSettings*
constexpr UInt32 kAddLibraries = GS::FourCC("ALIB");            ///< Environment: IO::Location*
constexpr UInt32 kIsSuspendGroupsOn = GS::FourCC("ISSG");       ///< Environment: bool*
constexpr UInt32 kGetStoryInfo = GS::FourCC("GSTO");            ///< Environment: API_StoryList*, UInt32*
constexpr UInt32 kGetPoint = GS::FourCC("IPOI");                ///< Interface: API_PointRequest*, CursorHandler*
constexpr UInt32 kDrawRubberLine = GS::FourCC("DRLI");          ///< Interface: API_RubberLine*
constexpr UInt32 kSetToolboxItem = GS::FourCC("SETD");          ///< Interface: API_ToolItem*, void*
constexpr UInt32 kElemTypeOfNeig = GS::FourCC("NTOE");          ///< Goodies: API_Neig*, ElementType*
constexpr UInt32 kRunParamScript = GS::FourCC("RPAS");          ///< Goodies: API_ElementHeader*, UInt32*
constexpr UInt32 kOpenParams = GS::FourCC("OPAR");              ///< Goodies: API_ParameterOwner*
constexpr UInt32 kGetParams = GS::FourCC("GPAR");               ///< Goodies: API_OpenedParameters*
constexpr UInt32 kCloseParams = GS::FourCC("CPAR");             ///< Goodies: nothing
constexpr UInt32 kZoom = GS::FourCC("ZOOM");                    ///< Automate: API_Box*, void*, void*
constexpr UInt32 kGetElemTypeName = GS::FourCC("GETN"); ///< Goodies: the type as the pointer's value, GS::UniString*

/// The command of Element_Tool that switches the group suspension over.
constexpr UInt32 kToggleSuspendGroups = GS::FourCC("SUSP");

} // namespace HostCode
