#include "registers/CadSoftwareHouse.h"

#include "foundation/DataZero.h"

TClssCadSoftwareHouse::TClssCadSoftwareHouse(TRegistrosPrincipais* registros) : TClssRegistroPrincipal(registros) {
  Limpa();
}

void TClssCadSoftwareHouse::Limpa() {
  TClssRegistro::Limpa();
  Encontrado = false;
  for (QString* t : {&Codigo, &Nome, &TpInsc, &Inscri, &Contato, &Telefone, &Email, &ESocialStatus, &ESocialRecibo})
    t->clear();
  IniValidade = FimValidade = ESocialDataStatus = DataZero();
}

void TClssCadSoftwareHouse::Copia(const TClssCadSoftwareHouse& o) {
  CopiaRegistro(o);
  Codigo = o.Codigo;
  Nome = o.Nome;
  TpInsc = o.TpInsc;
  Inscri = o.Inscri;
  Contato = o.Contato;
  Telefone = o.Telefone;
  Email = o.Email;
  IniValidade = o.IniValidade;
  FimValidade = o.FimValidade;
  ESocialStatus = o.ESocialStatus;
  ESocialDataStatus = o.ESocialDataStatus;
  ESocialRecibo = o.ESocialRecibo;
}

void TClssCadSoftwareHouse::LeCampos(const TCursorDeDados& linha) {
  const auto texto = [&linha](const char* c) { return linha.Valor(QString::fromLatin1(c)).toString(); };
  const auto data = [&linha](const char* c) { return SemDataNula(linha.Valor(QString::fromLatin1(c)).toDate()); };
  Codigo = texto("CODIGO");
  Nome = texto("NOME");
  TpInsc = texto("TPINSC");
  Inscri = texto("INSCRI");
  Contato = texto("CONTATO");
  Telefone = texto("TELEFONE");
  Email = texto("EMAIL");
  IniValidade = data("INIVALIDADE");
  FimValidade = data("FIMVALIDADE");
  ESocialStatus = texto("ESOCIALSTATUS");
  ESocialDataStatus = data("ESOCIALDATASTATUS");
  ESocialRecibo = texto("ESOCIALRECIBO");
}
