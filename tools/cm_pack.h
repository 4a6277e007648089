// The release's packer: the show's bytes coded with the model the launcher
// unpacks them with (host/cm_model.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes packed: the arithmetic code, ending with its 4-byte flush.
std::vector<unsigned char> cm_pack(const std::vector<unsigned char>& bytes);
// The first size bytes the packed code unpacks to, as the launcher does it;
// read, when given, is set to how many bytes of the code that took.
std::vector<unsigned char> cm_unpack(const std::vector<unsigned char>& packed, size_t size, size_t* read = nullptr);
// The launcher's checksum of what it unpacked.
uint32_t cm_checksum(const std::vector<unsigned char>& bytes);
