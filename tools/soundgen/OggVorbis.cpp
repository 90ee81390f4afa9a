/*
 * Converts between 16-bit samples and a complete Ogg Vorbis file held in memory. Encoding feeds
 * blocks of floats to the analysis state, takes packets out through the bitrate stage and collects
 * them as pages in a byte vector; the three header packets have to go in before any audio.
 * Decoding runs the other way, with libvorbisfile pulling bytes through callbacks that share one
 * read position. A refused encoder set-up throws, while decoding reports trouble through its
 * return value and a message.
 */
#include "tools/soundgen/OggVorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace snd {
namespace {

// Any fixed value will do: every file holds one stream of its own.
constexpr int kSerial = 0x576f62;
// Samples handed to the encoder at a time.
constexpr std::size_t kBlock = 4096;
// libvorbisfile hands samples over in the byte order asked for: ours.
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The encoder's state, released in every case.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are initialised. Until then the destructor must leave them
  // alone, as when the encoder refuses the settings.
  bool analysing = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Clears in the reverse order of set-up, because the block points to dsp and dsp points to info.
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Reading a decoded file from memory through libvorbisfile's callbacks.
struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
  // Follows fread: a request is cut to what is left, so 4096 items of size 1 with 10 bytes
  // remaining give 10, and the end of the data gives 0.
  static std::size_t read(void* into, std::size_t size, std::size_t count, void* self) {
    auto* r = static_cast<MemoryReader*>(self);
    const std::size_t want = size * count;
    const std::size_t have = std::min(want, r->bytes->size() - r->at);
    std::memcpy(into, r->bytes->data() + r->at, have);
    r->at += have;
    return size ? have / size : 0;
  }
  static int seek(void* self, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(self);
    const auto size = static_cast<ogg_int64_t>(r->bytes->size());
    ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) + offset : size + offset;
    // Checked before it is stored, so `at` stays within 0 .. size and the subtraction in read
    // cannot wrap around.
    if (to < 0 || to > size) return -1;
    r->at = static_cast<std::size_t>(to);
    return 0;
  }
  static long tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->at); }
};

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const std::vector<std::int16_t>& pcm, float quality) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, quality) != 0)
    throw std::runtime_error("the Vorbis encoder refuses mono at this rate and quality");
  vorbis_comment_add_tag(&e.comment, "ENCODER", "soundgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.analysing = true;

  std::vector<std::uint8_t> out;
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  // The headers end on a page of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);

  // Blocks the encoder has ready become packets, and full pages go out.
  const auto drain = [&] {
    // Input and packets do not run in step: one write may complete no block or several, so each
    // stage is emptied before more samples go in.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) append(out, page);
      }
    }
  };
  for (std::size_t next = 0; next < pcm.size(); next += kBlock) {
    const std::size_t n = std::min(kBlock, pcm.size() - next);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    // Maps -32768 to -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < n; ++i) buffer[0][i] = float(pcm[next + i]) / 32768.f;
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  // Fetches the blocks the encoder held back while it waited for more input. The flush after it
  // forces out the last, partly filled page, which pageout would keep.
  drain();
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);
  return out;
}

bool decodeOggVorbis(const std::vector<std::uint8_t>& bytes, OggData& out, std::string& error) {
  MemoryReader reader{&bytes};
  // The null entry is the close callback: the bytes belong to the caller, so there is nothing to
  // close.
  ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr, &MemoryReader::tell};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis file";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  out.sampleRate = static_cast<int>(info->rate);
  out.channels = info->channels;
  out.samples.clear();
  // Used only to reserve memory. The total counts samples per channel, hence the factor, and an
  // error code is negative and skips the reserve.
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  if (total > 0) out.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(out.channels));
  char buffer[8192];
  int section = 0;
  bool ok = true;
  for (;;) {
    // Asks for signed 16-bit words. The result is in bytes, so 4096 bytes are 2048 samples over
    // all channels together.
    const long got = ov_read(&file, buffer, sizeof buffer, kBigEndian, 2, 1, &section);
    if (got == 0) break;
    // A gap in the data also gives a negative code and ends the decoding; what was decoded before
    // it stays in `out`.
    if (got < 0) {
      error = "damaged Ogg Vorbis data";
      ok = false;
      break;
    }
    const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
    out.samples.insert(out.samples.end(), s, s + got / 2);
  }
  ov_clear(&file);
  return ok;
}

}  // namespace snd
