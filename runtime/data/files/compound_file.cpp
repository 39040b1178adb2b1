#include "runtime/data/files/compound_file.h"

#include <gsf/gsf.h>

#include <memory>

namespace files {
namespace {

using output = std::unique_ptr<GsfOutput, decltype([](GsfOutput* object) { g_object_unref(object); })>;

}  // namespace

std::optional<QByteArray> compound_file(const char* stream_name, const QByteArray& stream) {
  gsf_init();
  const output memory(gsf_output_memory_new());
  const output container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
  const output child(gsf_outfile_new_child(GSF_OUTFILE(container.get()), stream_name, false));

  const auto* bytes = reinterpret_cast<const guint8*>(stream.constData());
  if (!gsf_output_write(child.get(), stream.size(), bytes) || !gsf_output_close(child.get()) ||
      !gsf_output_close(container.get())) {
    return std::nullopt;
  }
  const guint8* file = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return QByteArray(reinterpret_cast<const char*>(file), gsf_output_size(memory.get()));
}

}  // namespace files
