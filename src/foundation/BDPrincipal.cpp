/*
 * Keeps the two readers plugged in through DefineLeitores, shared by all objects of the class, and
 * runs them on the object that asks. Before they are set, DefineCaminhos and LeVersao change
 * nothing.
 */
#include "foundation/BDPrincipal.h"

TClssBDPrincipal::Leitor TClssBDPrincipal::s_caminhos;
TClssBDPrincipal::Leitor TClssBDPrincipal::s_versao;

TClssBDPrincipal::TClssBDPrincipal() { Limpa(); }

void TClssBDPrincipal::Limpa() {
  CodigoDaVersao.clear();
  DataDaVersao = QDateTime::currentDateTime();
  Release.clear();
  TextoDaVersao.clear();
  PastaBase.clear();
  ArquivoPrincipal.clear();
  Extensao.clear();
}

void TClssBDPrincipal::DefineLeitores(Leitor caminhos, Leitor versao) {
  s_caminhos = std::move(caminhos);
  s_versao = std::move(versao);
}

void TClssBDPrincipal::DefineCaminhos() {
  if (s_caminhos) s_caminhos(*this);
}

void TClssBDPrincipal::LeVersao() {
  if (s_versao) s_versao(*this);
}
