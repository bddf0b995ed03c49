#include "esocial/dfe/BibliotecasSSL.h"

#include "esocial/dfe/DFeException.h"

namespace dfe {

namespace {

template <typename E>
QString NomeNaLista(const QStringList& nomes, E valor) {
  const auto posicao = static_cast<qsizetype>(valor);
  return posicao >= 0 && posicao < nomes.size() ? nomes.at(posicao) : QString::number(posicao);
}

[[noreturn]] void NaoSuportado(const QString& valor, const QString& suportado) {
  throw EDFeException(valor + QStringLiteral(" não é suportado neste sistema; use ") + suportado + QLatin1Char('.'));
}

}  // namespace

QStringList NomesDeTSSLLib() {
  return {QStringLiteral("libNone"),    QStringLiteral("libOpenSSL"),           QStringLiteral("libCapicom"),
          QStringLiteral("libCapicomDelphiSoap"), QStringLiteral("libWinCrypt"), QStringLiteral("libCustom")};
}

QStringList NomesDeTSSLCryptLib() {
  return {QStringLiteral("cryNone"), QStringLiteral("cryOpenSSL"), QStringLiteral("cryCapicom"),
          QStringLiteral("cryWinCrypt")};
}

QStringList NomesDeTSSLHttpLib() {
  return {QStringLiteral("httpNone"), QStringLiteral("httpWinINet"), QStringLiteral("httpWinHttp"),
          QStringLiteral("httpOpenSSL"), QStringLiteral("httpIndy")};
}

QStringList NomesDeTSSLXmlSignLib() {
  return {QStringLiteral("xsNone"), QStringLiteral("xsXmlSec"), QStringLiteral("xsMsXml"),
          QStringLiteral("xsMsXmlCapicom"), QStringLiteral("xsLibXml2")};
}

QStringList NomesDeTSSLType() {
  return {QStringLiteral("LT_all"),    QStringLiteral("LT_SSLv2"),   QStringLiteral("LT_SSLv3"),
          QStringLiteral("LT_TLSv1"),  QStringLiteral("LT_TLSv1_1"), QStringLiteral("LT_TLSv1_2"),
          QStringLiteral("LT_TLSv1_3"), QStringLiteral("LT_SSHv2")};
}

QString NomeDe(TSSLLib valor) { return NomeNaLista(NomesDeTSSLLib(), valor); }
QString NomeDe(TSSLCryptLib valor) { return NomeNaLista(NomesDeTSSLCryptLib(), valor); }
QString NomeDe(TSSLHttpLib valor) { return NomeNaLista(NomesDeTSSLHttpLib(), valor); }
QString NomeDe(TSSLXmlSignLib valor) { return NomeNaLista(NomesDeTSSLXmlSignLib(), valor); }
QString NomeDe(TSSLType valor) { return NomeNaLista(NomesDeTSSLType(), valor); }

void TBibliotecasSSL::DefineSSLLib(TSSLLib valor) {
  SSLLib = valor;
  if (valor == TSSLLib::libOpenSSL) {
    SSLCryptLib = TSSLCryptLib::cryOpenSSL;
    SSLHttpLib = TSSLHttpLib::httpOpenSSL;
    SSLXmlSignLib = TSSLXmlSignLib::xsXmlSec;
  }
}

// Each job is checked when it is about to run, so a settings file written on
// another system still opens and shows what it holds. A Windows SSLLib stands
// for Windows back-ends whatever the three say.
void TBibliotecasSSL::VerificaSSLLib() const {
  if (SSLLib == TSSLLib::libCapicom || SSLLib == TSSLLib::libCapicomDelphiSoap || SSLLib == TSSLLib::libWinCrypt)
    NaoSuportado(NomeDe(SSLLib), NomeDe(TSSLLib::libOpenSSL));
}

void TBibliotecasSSL::VerificaCripto() const {
  VerificaSSLLib();
  if (SSLCryptLib != TSSLCryptLib::cryNone && SSLCryptLib != TSSLCryptLib::cryOpenSSL)
    NaoSuportado(NomeDe(SSLCryptLib), NomeDe(TSSLCryptLib::cryOpenSSL));
}

void TBibliotecasSSL::VerificaHttp() const {
  VerificaSSLLib();
  if (SSLHttpLib != TSSLHttpLib::httpNone && SSLHttpLib != TSSLHttpLib::httpOpenSSL)
    NaoSuportado(NomeDe(SSLHttpLib), NomeDe(TSSLHttpLib::httpOpenSSL));
}

void TBibliotecasSSL::VerificaAssinaturaXml() const {
  VerificaSSLLib();
  if (SSLXmlSignLib != TSSLXmlSignLib::xsNone && SSLXmlSignLib != TSSLXmlSignLib::xsXmlSec &&
      SSLXmlSignLib != TSSLXmlSignLib::xsLibXml2)
    NaoSuportado(NomeDe(SSLXmlSignLib), NomeDe(TSSLXmlSignLib::xsXmlSec));
}

}  // namespace dfe
