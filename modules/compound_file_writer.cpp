// Loaded by the runtime when a workbook is first written: the container library and the libraries it
// brings would otherwise cost every start of the program.
#include <gsf/gsf.h>

#include <QByteArray>

#include <memory>

namespace {

using output = std::unique_ptr<GsfOutput, decltype([](GsfOutput* object) { g_object_unref(object); })>;

}  // namespace

// Puts the bytes of an OLE compound file that holds one stream into `file`.
extern "C" bool examora_compound_file(const char* stream_name, const QByteArray& stream, QByteArray& file) {
  gsf_init();
  const output memory(gsf_output_memory_new());
  const output container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
  const output child(gsf_outfile_new_child(GSF_OUTFILE(container.get()), stream_name, false));

  const auto* bytes = reinterpret_cast<const guint8*>(stream.constData());
  if (!gsf_output_write(child.get(), stream.size(), bytes) || !gsf_output_close(child.get()) ||
      !gsf_output_close(container.get())) {
    return false;
  }
  const guint8* written = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  file = QByteArray(reinterpret_cast<const char*>(written), gsf_output_size(memory.get()));
  return true;
}
