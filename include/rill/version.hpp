// The library's version, the same as the version of the CMake package and of rill.pc.
#ifndef RILL_VERSION_HPP
#define RILL_VERSION_HPP

// Said first, before the errors that older standards would give for everything below.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error "rill needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif

/// The major version: releases with different major versions are not compatible.
#define RILL_VERSION_MAJOR 0
/// The minor version: while the major version is 0, a new minor version may break code.
#define RILL_VERSION_MINOR 1
/// The patch version: fixes that keep the interface.
#define RILL_VERSION_PATCH 0
/// The version as text, "major.minor.patch".
#define RILL_VERSION "0.1.0"

#endif // RILL_VERSION_HPP
