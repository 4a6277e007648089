#include "cm_pack.h"

#include <cstdlib>
#include <memory>

#include "cm_model.h"

namespace {

// A zeroed model, as cm_start and cm_unpack want it (about 150 MB, mapped
// as it is touched).
std::unique_ptr<cm, void (*)(void*)> new_model() {
    cm* m = static_cast<cm*>(std::calloc(1, sizeof(cm)));
    if (!m) throw std::bad_alloc();
    return {m, std::free};
}

}  // namespace

std::vector<unsigned char> cm_pack(const std::vector<unsigned char>& unpacked) {
    std::vector<unsigned char> bytes = unpacked;
    if (bytes.size() >= 6) cm_addresses(bytes.data(), static_cast<uint32_t>(bytes.size()), 1);
    const auto m = new_model();
    std::vector<unsigned char> seen(bytes.size()), packed;   // seen: what the model has read
    m->out = seen.data();
    cm_start(m.get());
    uint32_t low = 0, high = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes)
        for (int i = 7; i >= 0; --i) {
            const uint32_t bit = byte >> i & 1, mid = low + ((high - low) >> 12) * cm_predict(m.get());
            if (bit) high = mid;
            else low = mid + 1;
            cm_update(m.get(), bit);
            while (!((low ^ high) >> 24)) {
                packed.push_back(static_cast<unsigned char>(high >> 24));
                low <<= 8;
                high = high << 8 | 255;
            }
        }
    for (int i = 0; i < 4; ++i, low <<= 8) packed.push_back(static_cast<unsigned char>(low >> 24));
    return packed;
}

std::vector<unsigned char> cm_unpack(const std::vector<unsigned char>& packed, size_t size, size_t* read) {
    std::vector<unsigned char> out(size);
    // A code that is not the packer's may ask for more than it holds, at
    // most 4 bytes a bit: it reads zeros rather than past its end.
    std::vector<unsigned char> in = packed;
    in.resize(packed.size() + 32 * size + 4);
    const uint8_t* end = cm_unpack(new_model().get(), in.data(), out.data(), static_cast<uint32_t>(size));
    if (read) *read = static_cast<size_t>(end - in.data());
    if (size >= 6) cm_addresses(out.data(), static_cast<uint32_t>(size), ~0u);
    return out;
}

uint32_t cm_checksum(const std::vector<unsigned char>& bytes) {
    return cm_checksum(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
