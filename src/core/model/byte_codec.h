// Little-endian field-by-field encoding of the file records. The reader never
// reads past its buffer: every read reports whether the bytes were there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "core/model/fixed_text.h"

namespace tally {

// Where an encoder's bytes go when they are not kept whole in memory: a file
// being written, a piece at a time. False once a write failed.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

// Appends into storage sized ahead: a field is one bounds check and a copy,
// so that an encoder that reserves its size once writes at memory speed.
// The bytes before `at_` are held; the storage past it is not yet used. A writer
// made over a sink holds one piece of `piece` bytes and hands each full piece
// to the sink, so a large file is never whole in memory.
class ByteWriter {
  public:
    ByteWriter() = default;
    ByteWriter(ByteSink& sink, std::size_t piece) : sink_(&sink) {
        out_.resize(std::max<std::size_t>(piece, 1));
        Place(0);
    }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void U8(std::uint8_t v) { Append(&v, 1); }
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16),
                                   static_cast<std::uint8_t>(u >> 24)};
        Append(b, 4);
    }
    void Zeros(std::size_t n) {
        static constexpr std::uint8_t kZeros[64] = {};
        for (; n > sizeof kZeros; n -= sizeof kZeros) {
            Append(kZeros, sizeof kZeros);
        }
        Append(kZeros, n);
    }
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        Append(text.bytes().data(), text.bytes().size());
    }
    void Bytes(std::span<const std::uint8_t> bytes) { Append(bytes.data(), bytes.size()); }
    void Reserve(std::size_t n) {
        if (sink_ == nullptr && static_cast<std::size_t>(end_ - at_) < n) {
            const std::size_t held = size();
            out_.resize(held + n);
            Place(held);
        }
    }

    // The bytes held: all of them for a writer without a sink.
    std::size_t size() const { return static_cast<std::size_t>(at_ - out_.data()); }
    std::span<const std::uint8_t> bytes() const {
        return std::span<const std::uint8_t>(out_).first(size());
    }
    std::vector<std::uint8_t> Take() {
        out_.resize(size());
        std::vector<std::uint8_t> taken = std::move(out_);
        out_.clear();
        Place(0);
        return taken;
    }
    // Hands what is held to the sink; false if any write to it failed.
    bool Flush() {
        if (sink_ != nullptr && size() > 0 && ok_) {
            ok_ = sink_->Write(bytes());
        }
        Place(0);
        return ok_;
    }

  private:
    void Append(const void* bytes, std::size_t n) {
        // Through the two pointers alone, so that a field of a fixed size is
        // one comparison and one store.
        if (n <= static_cast<std::size_t>(end_ - at_)) {
            if (n != 0) {  // no storage may mean no pointer
                std::memcpy(at_, bytes, n);
                at_ += n;
            }
        } else {
            Make(static_cast<const std::uint8_t*>(bytes), n);
        }
    }
    // The next byte goes at `held` in the storage.
    void Place(std::size_t held) {
        at_ = out_.data() + held;
        end_ = out_.data() + out_.size();
    }
    // Out of line, so the common case above stays small enough to inline:
    // the held piece goes to the sink, or the storage doubles for a writer
    // that outgrew what it reserved.
    [[gnu::noinline]] void Make(const std::uint8_t* bytes, std::size_t n) {
        if (sink_ == nullptr) {
            const std::size_t held = size();
            out_.resize(std::max(held + n, 2 * out_.size()));
            Place(held);
            std::memcpy(at_, bytes, n);
            at_ += n;
            return;
        }
        while (n > 0) {
            const std::size_t room = static_cast<std::size_t>(end_ - at_);
            if (room == 0) {
                Flush();
                continue;
            }
            const std::size_t part = std::min(room, n);
            std::memcpy(at_, bytes, part);
            at_ += part;
            bytes += part;
            n -= part;
        }
    }

    std::vector<std::uint8_t> out_;
    std::uint8_t* at_ = nullptr;   // where the next byte goes
    std::uint8_t* end_ = nullptr;  // the end of the storage
    ByteSink* sink_ = nullptr;
    bool ok_ = true;
};

// Reads from a span that outlives the reader. Callers check `Has` before a
// record so that a record is taken whole or not at all.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool Has(std::size_t n) const { return remaining() >= n; }

    // The unchecked reads below require Has() to have been confirmed.
    std::uint8_t U8() { return bytes_[pos_++]; }
    std::int32_t I32() {
        // Through a local pointer, so the compiler may merge the four loads:
        // stores to pos_ could otherwise alias the unsigned char bytes.
        const std::uint8_t* b = bytes_.data() + pos_;
        pos_ += 4;
        const std::uint32_t u =
            static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        return static_cast<std::int32_t>(u);
    }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        text.SetBytes(reinterpret_cast<const char*>(bytes_.data() + pos_));
        pos_ += N;
    }
    void Skip(std::size_t n) { pos_ += n; }

    // A reader over the next n bytes, advancing this one past them.
    ByteReader Sub(std::size_t n) {
        ByteReader sub(bytes_.subspan(pos_, n));
        pos_ += n;
        return sub;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace tally
