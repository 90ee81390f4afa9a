#pragma once
// The length of an Ogg Vorbis file read from its pages, without decoding:
// the sample rate from the identification header and the sample count from
// the granule position of the stream's last page. So a streamed music clip
// knows how long it lasts with no audio device open, like a WAV clip.
#include <string_view>

namespace eng {

/// Seconds of audio in the file, or a negative value when the bytes are not
/// a whole Ogg Vorbis stream (no "OggS" pages, no Vorbis header, a page cut short).
double oggVorbisSeconds(std::string_view bytes);

/// The bytes start like an Ogg file.
bool looksLikeOgg(std::string_view bytes);

}  // namespace eng
