#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "esocial/dfe/BibliotecasSSL.h"
#include "esocial/dfe/DFeException.h"

using namespace dfe;

// Settings files keep these as positions: the order is the file format.
TEST(BibliotecasSSL, NomesNaOrdemDasPosicoesGravadas) {
  EXPECT_EQ(NomesDeTSSLLib().join(','),
            "libNone,libOpenSSL,libCapicom,libCapicomDelphiSoap,libWinCrypt,libCustom");
  EXPECT_EQ(NomesDeTSSLCryptLib().join(','), "cryNone,cryOpenSSL,cryCapicom,cryWinCrypt");
  EXPECT_EQ(NomesDeTSSLHttpLib().join(','), "httpNone,httpWinINet,httpWinHttp,httpOpenSSL,httpIndy");
  EXPECT_EQ(NomesDeTSSLXmlSignLib().join(','), "xsNone,xsXmlSec,xsMsXml,xsMsXmlCapicom,xsLibXml2");
  EXPECT_EQ(NomesDeTSSLType().join(','),
            "LT_all,LT_SSLv2,LT_SSLv3,LT_TLSv1,LT_TLSv1_1,LT_TLSv1_2,LT_TLSv1_3,LT_SSHv2");
  EXPECT_EQ(static_cast<int>(TSSLHttpLib::httpOpenSSL), 3);
  EXPECT_EQ(NomeDe(TSSLXmlSignLib::xsLibXml2), "xsLibXml2");
}

TEST(BibliotecasSSL, InstalacaoNovaUsaOsRecursosDesteSistema) {
  const TBibliotecasSSL padrao;
  EXPECT_NO_THROW(padrao.VerificaCripto());
  EXPECT_NO_THROW(padrao.VerificaHttp());
  EXPECT_NO_THROW(padrao.VerificaAssinaturaXml());

  TBibliotecasSSL escolhidas;
  escolhidas.DefineSSLLib(TSSLLib::libOpenSSL);
  EXPECT_EQ(escolhidas.SSLCryptLib, TSSLCryptLib::cryOpenSSL);
  EXPECT_EQ(escolhidas.SSLHttpLib, TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(escolhidas.SSLXmlSignLib, TSSLXmlSignLib::xsXmlSec);

  TBibliotecasSSL libxml2;
  libxml2.SSLXmlSignLib = TSSLXmlSignLib::xsLibXml2;
  EXPECT_NO_THROW(libxml2.VerificaAssinaturaXml());
}

TEST(BibliotecasSSL, RecursoDoWindowsGuardadoERecusadoAoSerUsado) {
  struct Caso {
    std::function<void(TBibliotecasSSL&)> usa;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {[](TBibliotecasSSL& b) { b.DefineSSLLib(TSSLLib::libCapicom); b.VerificaCripto(); },
       "libCapicom não é suportado neste sistema; use libOpenSSL."},
      {[](TBibliotecasSSL& b) { b.DefineSSLLib(TSSLLib::libWinCrypt); b.VerificaHttp(); },
       "libWinCrypt não é suportado neste sistema; use libOpenSSL."},
      {[](TBibliotecasSSL& b) { b.SSLCryptLib = TSSLCryptLib::cryWinCrypt; b.VerificaCripto(); },
       "cryWinCrypt não é suportado neste sistema; use cryOpenSSL."},
      {[](TBibliotecasSSL& b) { b.SSLHttpLib = TSSLHttpLib::httpWinINet; b.VerificaHttp(); },
       "httpWinINet não é suportado neste sistema; use httpOpenSSL."},
      {[](TBibliotecasSSL& b) { b.SSLHttpLib = TSSLHttpLib::httpIndy; b.VerificaHttp(); },
       "httpIndy não é suportado neste sistema; use httpOpenSSL."},
      {[](TBibliotecasSSL& b) { b.SSLXmlSignLib = TSSLXmlSignLib::xsMsXml; b.VerificaAssinaturaXml(); },
       "xsMsXml não é suportado neste sistema; use xsXmlSec."},
  };
  for (const Caso& caso : casos) {
    TBibliotecasSSL bibliotecas;
    try {
      caso.usa(bibliotecas);
      ADD_FAILURE() << "aceitou: " << caso.mensagem;
    } catch (const EDFeException& erro) {
      EXPECT_EQ(erro.Texto(), QString::fromUtf8(caso.mensagem));
    }
  }

  // Choosing each back-end by hand works with this system's own.
  TBibliotecasSSL avulsas;
  avulsas.DefineSSLLib(TSSLLib::libCustom);
  EXPECT_EQ(avulsas.SSLLib, TSSLLib::libCustom);
  EXPECT_NO_THROW(avulsas.VerificaCripto());
  EXPECT_NO_THROW(avulsas.VerificaHttp());
  EXPECT_NO_THROW(avulsas.VerificaAssinaturaXml());
}
