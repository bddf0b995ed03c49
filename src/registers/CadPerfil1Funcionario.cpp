#include "registers/CadPerfil1Funcionario.h"

TClssCadPerfil1Funcionario::TClssCadPerfil1Funcionario(TRegistrosPrincipais* registros)
    : TClssRegistroPrincipal(registros) {
  Limpa();
}

void TClssCadPerfil1Funcionario::Limpa() {
  TClssRegistro::Limpa();
  Codigo = -1;
  Descricao.clear();
  EventoSalario = QStringLiteral("1");
  EventoValeTransp.clear();
  EventosMensais = QStringLiteral("1");
  RemuneracaoUndSalFixo.clear();
  InfoAgNocivoGrauExp.clear();
}

void TClssCadPerfil1Funcionario::Copia(const TClssCadPerfil1Funcionario& origem) {
  Codigo = origem.Codigo;
  Descricao = origem.Descricao;
  EventoSalario = origem.EventoSalario;
  EventoValeTransp = origem.EventoValeTransp;
  EventosMensais = origem.EventosMensais;
  RemuneracaoUndSalFixo = origem.RemuneracaoUndSalFixo;
  InfoAgNocivoGrauExp = origem.InfoAgNocivoGrauExp;
}

void TClssCadPerfil1Funcionario::LeCampos(const TCursorDeDados& linha) {
  const QVariant codigo = linha.Valor(QStringLiteral("CODIGO"));
  Codigo = codigo.isNull() ? -1 : codigo.toInt();
  Descricao = linha.Valor(QStringLiteral("DESCRICAO")).toString();
  EventoSalario = linha.Valor(QStringLiteral("EVENTOSALARIO")).toString();
  EventoValeTransp = linha.Valor(QStringLiteral("EVENTOVALETRANSP")).toString();
  EventosMensais = linha.Valor(QStringLiteral("EVENTOSMENSAIS")).toString();
  RemuneracaoUndSalFixo = linha.Valor(QStringLiteral("REMUNERACAOUNDSALFIXO")).toString();
  InfoAgNocivoGrauExp = linha.Valor(QStringLiteral("INFOAGNOCIVOGRAUEXP")).toString();
}

void TClssCadPerfil1Funcionario::GravaCampos(TTabela& tabela) const {
  tabela.DefineValor(QStringLiteral("CODIGO"), Codigo);
  tabela.DefineValor(QStringLiteral("DESCRICAO"), Descricao);
  tabela.DefineValor(QStringLiteral("EVENTOSALARIO"), EventoSalario);
  tabela.DefineValor(QStringLiteral("EVENTOVALETRANSP"), EventoValeTransp);
  tabela.DefineValor(QStringLiteral("EVENTOSMENSAIS"), EventosMensais);
  tabela.DefineValor(QStringLiteral("REMUNERACAOUNDSALFIXO"), RemuneracaoUndSalFixo);
  tabela.DefineValor(QStringLiteral("INFOAGNOCIVOGRAUEXP"), InfoAgNocivoGrauExp);
}
