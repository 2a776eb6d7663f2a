/*
 * Makes random secrets and hashes them with libsodium, both as lowercase hexadecimal text. The
 * hash has no key or salt, so equal secrets give equal hashes and a stored hash can be looked up.
 */
#include "server/core/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace ninefold {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
    // Runs once, even with several threads; after a failure every later call throws too.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string Hexadecimal(const Bytes& bytes) {
    // Two digits for each byte, so 10 becomes "0a" and the length is always 64.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewSecret() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hexadecimal(bytes);
}

std::string HashOfSecret(std::string_view secret) {
    StartSodium();
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hexadecimal(hash);
}

}  // namespace ninefold
