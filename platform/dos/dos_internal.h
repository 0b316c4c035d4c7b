// What the parts of the DOS layer share with one another and nothing else sees.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace dos::detail {

// dos_fold.cpp: a UTF-8 name as folded characters; two names that fold alike.
std::u32string Decode(const std::string& s);
bool SameName(const std::string& a, const std::string& b);

// dos_names.cpp: host name parts and paths in code page 437; a DOS name as a host name.
std::string PartToCp(const std::string& part);
std::string PathToCp(const std::string& path);
bool ToHost(const std::string& name, std::string& host);

// dos.cpp: the host's facts of a file.
bool Stat(const std::string& host, struct stat& st);
uint32_t PackHost(time_t t);
uint8_t AttrOf(const std::string& host, const std::string& base, const struct stat& st);

}  // namespace dos::detail
