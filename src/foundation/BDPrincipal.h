#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// Where the main database lies and which schema version it carries. One object
// for the whole run; the main data module fills it.
class TClssBDPrincipal {
 public:
  TClssBDPrincipal();

  // Version fields, base folder, file name and extension emptied, version date
  // now; the drive and the server prefix survive (they come from the command line).
  void Limpa();
  void DefineCaminhos();
  void LeVersao();

  // The main data module sits above this layer: it plugs in how paths and the
  // version are read when it is created.
  using Leitor = std::function<void(TClssBDPrincipal&)>;
  static void DefineLeitores(Leitor caminhos, Leitor versao);

  QString CodigoDaVersao;
  QDateTime DataDaVersao;
  QString Release;
  QString TextoDaVersao;
  QString PastaBase;         // always ends with "/"
  QString ArquivoPrincipal;  // PastaBase + "ZEV" + Extensao
  QString Extensao;
  QString Drive;
  QString PrefixoServidor;   // "HOST:" or empty

 private:
  static Leitor s_caminhos;
  static Leitor s_versao;
};
