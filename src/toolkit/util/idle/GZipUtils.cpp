/*
 * Compresses text in memory with zlib and offers two file helpers, one of which reads a whole file
 * and writes what `Zip` returns beside it.
 */
#include "toolkit/util/idle/GZipUtils.h"

#include <fstream>
#include <sstream>
#include <zlib.h>

#include "platform/log/Log.h"

namespace Orvel::GZipUtils {
namespace GZipFormat {
constexpr int WINDOW_BITS = 15;
// zlib takes 16 added to the window bits as a request for a gzip wrapper instead of its own.
constexpr int GZIP_HEADER = 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK = 16384;
} // namespace GZipFormat

// Even an empty text yields a gzip header and trailer, so an empty result means that compression
// failed.
std::vector<std::uint8_t> Zip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipFormat::WINDOW_BITS + GZipFormat::GZIP_HEADER,
                     GZipFormat::MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    int result = Z_OK;
    // All input is given up front, so each pass only adds output room until zlib reports the end
    // of the stream. For 20,000 compressed bytes the first pass fills 16,384 and the second grows
    // the buffer to 32,768.
    while (result != Z_STREAM_END) {
        const std::size_t used = out.size();
        out.resize(used + GZipFormat::CHUNK);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(GZipFormat::CHUNK);
        result = deflate(&stream, Z_FINISH);
        // Cuts the unused tail, so that the next pass continues directly after the last byte
        // written; in the example, 12,768 spare bytes go and 20,000 remain.
        out.resize(used + GZipFormat::CHUNK - stream.avail_out);
        if (result == Z_STREAM_ERROR) {
            out.clear();
            break;
        }
    }
    deflateEnd(&stream);
    return out;
}

void TestGzipFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Couldn't read {} to compress it", path.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto zipped = Zip(text.str());
    std::filesystem::path target = path;
    // Appends to the full name instead of replacing the extension: "a.txt" becomes "a.txt.gz".
    target += ".gz";
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(zipped.data()), static_cast<std::streamsize>(zipped.size()));
    // One check after the write covers both a failed open and a failed write, since either leaves
    // the stream in a failed state.
    if (!out) {
        Log::Error("Couldn't write {}", target.string());
    }
}

void TestSaveToFile(const std::filesystem::path& filepath, std::string_view content) {
    {
        // The inner scope closes this stream, and so flushes the first copy, before the file is
        // opened again for appending.
        std::ofstream out(filepath, std::ios::binary | std::ios::trunc);
        out << content;
    }
    std::ofstream append(filepath, std::ios::binary | std::ios::app);
    append << content;
}

} // namespace Orvel::GZipUtils
