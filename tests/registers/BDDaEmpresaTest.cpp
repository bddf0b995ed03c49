#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "registers/BDDaEmpresa.h"

namespace {

// Stands in for the module that owns a pair's connections.
class TModuloDeTeste final : public IBancosDaEmpresa {
 public:
  bool CriaBancos(TClssBDDaEmpresa&) override {
    ++Chamadas;
    return Cria;
  }
  bool Conecta(TClssBDDaEmpresa& bd) override {
    ++Chamadas;
    Arquivo = bd.ArquivoDoBanco;
    return Conectou;
  }
  bool Desconecta(TClssBDDaEmpresa&) override {
    ++Chamadas;
    return Desconectou;
  }
  bool Cria = true;
  bool Conectou = true;
  bool Desconectou = true;
  int Chamadas = 0;
  QString Arquivo;
};

// Registers test modules for both tags and takes them away afterwards.
class BDDaEmpresa : public ::testing::Test {
 protected:
  BDDaEmpresa() {
    DefineBancosDaEmpresa("ZEV", &zev);
    DefineBancosDaEmpresa("KOR", &kor);
  }
  ~BDDaEmpresa() override {
    DefineBancosDaEmpresa("ZEV", nullptr);
    DefineBancosDaEmpresa("KOR", nullptr);
  }
  static TClssBDDaEmpresa Descritor(const QString& sistema) {
    TClssBDDaEmpresa bd;
    bd.Sistema = sistema;
    return bd;
  }
  TModuloDeTeste zev;
  TModuloDeTeste kor;
};

TEST_F(BDDaEmpresa, NomesDosArquivosPorSistema) {
  struct Caso {
    const char* sistema;
    const char* pasta;
    const char* codigo;
    bool aceito;
    const char* banco;
    const char* esocial;
  };
  const Caso casos[] = {
      {"ZEV", "/base", "001", true, "/base/Dados/ZEV001.FDB", "/base/Dados/ZEV001ES.FDB"},
      {"ZEV", "/base/", " A1 ", true, "/base/Dados/ZEVA1.FDB", "/base/Dados/ZEVA1ES.FDB"},
      {"KOR", "/Tarvel/KOR/", "001", true, "/Tarvel/KOR/Dados/KOR001.FDB", ""},
      // The code is part of a file name: nothing but letters and digits.
      {"ZEV", "/base/", "../x", false, "", ""},
      {"ZEV", "/base/", "1/2", false, "", ""},
      {"KOR", "/kor/", "", false, "", ""},
      {"ZEV", "/base/", "ABCD", false, "", ""},
      {"ZEV", "/base/", "$$$", false, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sistema) + " " + c.codigo);
    TClssBDDaEmpresa bd = Descritor(c.sistema);
    bd.ArquivoDoBanco = "velho";
    EXPECT_EQ(bd.DefineArquivos(c.pasta, c.codigo), c.aceito);
    EXPECT_EQ(bd.ArquivoDoBanco, c.banco);
    EXPECT_EQ(bd.ArquivoDoBancoESocial, c.esocial);
    EXPECT_EQ(bd.Extensao, ".FDB");
    EXPECT_TRUE(bd.PastaBase.endsWith('/'));
  }
  TClssBDDaEmpresa semSistema;
  EXPECT_FALSE(semSistema.DefineArquivos("/base/", "001"));
  EXPECT_EQ(semSistema.ArquivoDoBanco, "");
  EXPECT_EQ(semSistema.Extensao, "");
}

TEST_F(BDDaEmpresa, CriaBancosDoKORNaoFazNada) {
  QTemporaryDir pasta;
  TClssBDDaEmpresa bd = Descritor("KOR");
  ASSERT_TRUE(bd.DefineArquivos(pasta.path(), "001"));
  bd.Criado = true;
  bd.Conectado = true;
  bd.CriaBancos();
  EXPECT_TRUE(bd.Criado);
  EXPECT_TRUE(bd.Conectado);
  EXPECT_EQ(kor.Chamadas + zev.Chamadas, 0);
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(BDDaEmpresa, CriaBancosDoZEVMarcaCriadoSoQuandoCriou) {
  TClssBDDaEmpresa bd = Descritor("ZEV");
  bd.CriaBancos();
  EXPECT_TRUE(bd.Criado);
  EXPECT_TRUE(bd.Conectado);

  zev.Cria = false;
  bd.CriaBancos();
  EXPECT_FALSE(bd.Criado);
  EXPECT_FALSE(bd.Conectado);
  EXPECT_EQ(zev.Chamadas, 2);
  EXPECT_EQ(kor.Chamadas, 0);
}

TEST_F(BDDaEmpresa, ConectaEDesconectaSeguemOModuloDoSistema) {
  for (const char* sistema : {"ZEV", "KOR"}) {
    SCOPED_TRACE(sistema);
    TModuloDeTeste& modulo = QString(sistema) == "ZEV" ? zev : kor;
    TModuloDeTeste& outro = QString(sistema) == "ZEV" ? kor : zev;
    modulo.Conectou = modulo.Desconectou = true;
    TClssBDDaEmpresa bd = Descritor(sistema);
    ASSERT_TRUE(bd.DefineArquivos("/base/", "007"));
    EXPECT_TRUE(bd.Conecta());
    EXPECT_TRUE(bd.Conectado);
    EXPECT_EQ(modulo.Arquivo, bd.ArquivoDoBanco);

    // A failed close leaves the pair connected.
    modulo.Desconectou = false;
    EXPECT_FALSE(bd.Desconecta());
    EXPECT_TRUE(bd.Conectado);
    modulo.Desconectou = true;
    EXPECT_TRUE(bd.Desconecta());
    EXPECT_FALSE(bd.Conectado);

    modulo.Conectou = false;
    bd.Conectado = true;
    EXPECT_FALSE(bd.Conecta());
    EXPECT_FALSE(bd.Conectado);
    EXPECT_EQ(outro.Chamadas, 0);
    outro.Chamadas = modulo.Chamadas = 0;
  }
}

TEST_F(BDDaEmpresa, SemModuloNadaSeConecta) {
  DefineBancosDaEmpresa("ZEV", nullptr);
  TClssBDDaEmpresa bd = Descritor("ZEV");
  bd.Conectado = true;
  EXPECT_FALSE(bd.Conecta());
  EXPECT_FALSE(bd.Conectado);
  bd.CriaBancos();
  EXPECT_FALSE(bd.Criado);
  EXPECT_TRUE(bd.Desconecta());

  // A tag of no system does nothing at all.
  TClssBDDaEmpresa outro = Descritor("XYZ");
  outro.Conectado = true;
  EXPECT_FALSE(outro.Conecta());
  EXPECT_FALSE(outro.Desconecta());
  EXPECT_TRUE(outro.Conectado);
  EXPECT_EQ(zev.Chamadas + kor.Chamadas, 0);
}

TEST_F(BDDaEmpresa, LimpaEsvaziaTudoAteOSistema) {
  TClssBDDaEmpresa bd = Descritor("ZEV");
  ASSERT_TRUE(bd.DefineArquivos("/base/", "001"));
  bd.Criado = bd.Conectado = true;
  bd.Limpa();
  for (const QString& texto : {bd.Sistema, bd.Extensao, bd.PastaBase, bd.ArquivoDoBanco, bd.ArquivoDoBancoESocial})
    EXPECT_EQ(texto, "");
  EXPECT_FALSE(bd.Criado);
  EXPECT_FALSE(bd.Conectado);
}

}  // namespace
