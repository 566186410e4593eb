// The names by which one screen reaches another. src/app/route_table.cpp says what each one opens.
#pragma once

namespace Routes {

inline constexpr auto root = "/";
inline constexpr auto login = "/login";
inline constexpr auto home = "/home";
inline constexpr auto settings = "/settings";
inline constexpr auto underConstruction = "/underConstruction";

} // namespace Routes
