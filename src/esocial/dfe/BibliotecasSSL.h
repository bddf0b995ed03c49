#pragma once

#include <QString>
#include <QStringList>

namespace dfe {

// The security back-ends a settings file may name. Settings store them as
// positions, so the order of each list is fixed for good. On this system one
// back-end exists for each job: OpenSSL for certificates, digests and HTTPS, and
// xmlsec over libxml2 for XML signatures; the other values are kept so that a
// settings file written elsewhere still reads, and are refused when used.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// The value names, in position order (what the settings combos show).
QStringList NomesDeTSSLLib();
QStringList NomesDeTSSLCryptLib();
QStringList NomesDeTSSLHttpLib();
QStringList NomesDeTSSLXmlSignLib();
QStringList NomesDeTSSLType();

QString NomeDe(TSSLLib valor);
QString NomeDe(TSSLCryptLib valor);
QString NomeDe(TSSLHttpLib valor);
QString NomeDe(TSSLXmlSignLib valor);
QString NomeDe(TSSLType valor);

// The four library choices of a component. Choosing libOpenSSL chooses the
// matching three; the "None" values (what a fresh installation stores) mean the
// back-ends of this system.
struct TBibliotecasSSL {
  TSSLLib SSLLib = TSSLLib::libNone;
  TSSLCryptLib SSLCryptLib = TSSLCryptLib::cryNone;
  TSSLHttpLib SSLHttpLib = TSSLHttpLib::httpNone;
  TSSLXmlSignLib SSLXmlSignLib = TSSLXmlSignLib::xsNone;

  // Keeps any value, as a settings file written elsewhere holds it;
  // libOpenSSL also chooses the matching three.
  void DefineSSLLib(TSSLLib valor);

  // Each raises EDFeException "<valor> não é suportado neste sistema; use
  // <valor que funciona>." when its choice (or a Windows SSLLib) has no
  // back-end here; signing, loading the certificate and sending call them.
  void VerificaCripto() const;
  void VerificaHttp() const;
  void VerificaAssinaturaXml() const;

 private:
  void VerificaSSLLib() const;
};

}  // namespace dfe
