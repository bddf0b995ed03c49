#pragma once

// While one lives on its thread, the streams zlib is asked to compress at its
// default level there are compressed at its fastest level instead. Qt's PDF
// writer offers no level of its own and compresses every page at the
// default, which took about a quarter of writing a sheet of a few hundred
// pages; at the fastest the pages take a little more room and a fraction of
// the time. Nothing else changes: the streams inflate to the same bytes.
class TCompressaoRapida {
 public:
  TCompressaoRapida();
  ~TCompressaoRapida();
  TCompressaoRapida(const TCompressaoRapida&) = delete;
  TCompressaoRapida& operator=(const TCompressaoRapida&) = delete;

 private:
  bool m_antes;
};
