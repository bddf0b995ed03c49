#include "registers/CadEventos.h"

#include "foundation/DataZero.h"

namespace {

bool PorTaxa(const QString& coeficiente) {
  return coeficiente == QLatin1String("T") || coeficiente == QLatin1String("H") || coeficiente == QLatin1String("D");
}

using TValorDaColuna = std::function<QVariant(const QString&)>;

QString Texto(const TValorDaColuna& linha, const char* coluna) { return linha(QString::fromLatin1(coluna)).toString(); }

QDate Data(const TValorDaColuna& linha, const char* coluna) {
  return SemDataNula(linha(QString::fromLatin1(coluna)).toDate());
}

double Numero(const TValorDaColuna& linha, const char* coluna) {
  const QVariant v = linha(QString::fromLatin1(coluna));
  return v.isNull() ? 0.0 : v.toString().toDouble();
}

}  // namespace

TClssCadEventos::TClssCadEventos(TRegistrosPrincipais* registros) : TClssRegistroPrincipal(registros) {
  Limpa();
  Encontrado = false;
}

void TClssCadEventos::SetCodigo(int codigo) {
  m_codigo = codigo;
  if (codigo == -1) return;
  // As text, so that event 0 is looked up too.
  if (!Localiza(QStringLiteral("CODIGO"), QString::number(codigo))) return;
  const TTabelaDePesquisa& pesquisa = TabelaPesquisa();
  if (pesquisa.Ativa() && !pesquisa.Fim()) Id = pesquisa.Valor(QStringLiteral("IDEVENTO")).toInt();
}

TRegraDeLocalizacao TClssCadEventos::RegraDeLocalizacao() const {
  // A lookup made while a row is being typed (the code setter's, for one)
  // leaves that row where it is.
  const TTabela& tabela = Tabela();
  return {true, tabela.Ativa() && !tabela.EmInsercao() && !tabela.EmEdicao(), true};
}

void TClssCadEventos::Limpa() {
  TClssRegistro::Limpa();
  Inativo.clear();
  TabelaDeRubricas.clear();
  Descricao.clear();
  ClasseResc.clear();
  ClasseESocial.clear();
  Tipo.clear();
  TipoDeRubrica.clear();
  Coeficiente.clear();
  Quantidade = 0;
  Taxa = 0;
  PedeQuantidade = false;
  ValorCoeficiente = 0;
  FormulaInicial.clear();
  Formula.clear();
  CodIncidPrev.clear();
  CodIncidIRRF.clear();
  CodIncidFGTS.clear();
  CodIncidContribSindLaboral.clear();
  IRRF.clear();
  INSS.clear();
  FGTS.clear();
  RAIS.clear();
  CodFPAS.clear();
  Ferias.clear();
  SalFamilia.clear();
  E13NaResci.clear();
  MediaFerias.clear();
  Media13Sal.clear();
  Observacao.clear();
  IniValidade = DataZero();
  FimValidade = DataZero();
  ESocialStatus.clear();
  ESocialDataStatus = DataZero();
  ESocialIdXml.clear();
  ESocialRecibo.clear();
  SetCodigo(-1);
}

void TClssCadEventos::Copia(const TClssCadEventos& origem) {
  Id = origem.Id;
  Inativo = origem.Inativo;
  TabelaDeRubricas = origem.TabelaDeRubricas;
  SetCodigo(origem.Codigo());
  Descricao = origem.Descricao;
  ClasseResc = origem.ClasseResc;
  ClasseESocial = origem.ClasseESocial;
  Tipo = origem.Tipo;
  TipoDeRubrica = origem.TipoDeRubrica;
  Coeficiente = origem.Coeficiente;
  Quantidade = origem.Quantidade;
  Taxa = origem.Taxa;
  PedeQuantidade = origem.PedeQuantidade;
  ValorCoeficiente = origem.ValorCoeficiente;
  FormulaInicial = origem.FormulaInicial;
  Formula = origem.Formula;
  CodIncidPrev = origem.CodIncidPrev;
  CodIncidIRRF = origem.CodIncidIRRF;
  CodIncidFGTS = origem.CodIncidFGTS;
  CodIncidContribSindLaboral = origem.CodIncidContribSindLaboral;
  IRRF = origem.IRRF;
  INSS = origem.INSS;
  FGTS = origem.FGTS;
  RAIS = origem.RAIS;
  CodFPAS = origem.CodFPAS;
  Ferias = origem.Ferias;
  SalFamilia = origem.SalFamilia;
  E13NaResci = origem.E13NaResci;
  MediaFerias = origem.MediaFerias;
  Media13Sal = origem.Media13Sal;
  Observacao = origem.Observacao;
  IniValidade = origem.IniValidade;
  FimValidade = origem.FimValidade;
  ESocialStatus = origem.ESocialStatus;
  ESocialDataStatus = origem.ESocialDataStatus;
  ESocialIdXml = origem.ESocialIdXml;
  ESocialRecibo = origem.ESocialRecibo;
}

void TClssCadEventos::LeID() {
  const TTabelaDePesquisa& pesquisa = TabelaPesquisa();
  if (pesquisa.Ativa() && !pesquisa.Fim() && pesquisa.Linha() >= 0)
    Id = pesquisa.Valor(QStringLiteral("IDEVENTO")).toInt();
}

void TClssCadEventos::LeCampos(const TCursorDeDados& cursor) {
  const TValorDaColuna linha = [&cursor](const QString& coluna) { return cursor.Valor(coluna); };
  LeColunas(linha);
  // Read before the setter moves anything: the lookup lands on this same row.
  SetCodigo(linha(QStringLiteral("CODIGO")).toInt());
}

void TClssCadEventos::LeDaLinha(const TValorDaColuna& linha) {
  Limpa();
  const QVariant chave = linha(QStringLiteral("IDEVENTO"));
  if (!chave.isNull()) Id = chave.toInt();
  LeColunas(linha);
  m_codigo = linha(QStringLiteral("CODIGO")).toInt();
}

void TClssCadEventos::LeColunas(const TValorDaColuna& linha) {
  Inativo = Texto(linha, "INATIVO");
  TabelaDeRubricas = Texto(linha, "TABELADERUBRICAS");
  Descricao = Texto(linha, "DESCRICAO");
  Tipo = Texto(linha, "TIPO");
  Coeficiente = Texto(linha, "COEFICIENTE");
  Quantidade = 0;
  Taxa = 0;
  if (PorTaxa(Coeficiente))
    Taxa = Numero(linha, "QUANTIDADE");
  else if (Coeficiente == QLatin1String("V"))
    Quantidade = Numero(linha, "QUANTIDADE");
  FormulaInicial = Texto(linha, "FORMULAINICIAL");
  Formula = Texto(linha, "FORMULA");
  CodIncidPrev = Texto(linha, "CODINCIDPREV");
  CodIncidIRRF = Texto(linha, "CODINCIDIRRF");
  CodIncidFGTS = Texto(linha, "CODINCIDFGTS");
  CodIncidContribSindLaboral = Texto(linha, "CODINCIDCONTRIBSINDLABORAL");
  INSS = Texto(linha, "INSS");
  IRRF = Texto(linha, "IRRF");
  FGTS = Texto(linha, "FGTS");
  RAIS = Texto(linha, "RAIS");
  SalFamilia = Texto(linha, "SALFAMILIA");
  CodFPAS = Texto(linha, "CODFPAS");
  Ferias = Texto(linha, "FERIAS");
  Ferias = Texto(linha, "FERIASTERC");
  ValorCoeficiente = Numero(linha, "VALORCOEFI");
  PedeQuantidade = Texto(linha, "PEDEQUANTI") == QLatin1String("S");
  E13NaResci = Texto(linha, "E13NARESCI");
  MediaFerias = Texto(linha, "MEDIAFERIA");
  Media13Sal = Texto(linha, "MEDIA13SAL");
  ClasseResc = Texto(linha, "CLASSERESC");
  ClasseESocial = Texto(linha, "CLASSESOCIAL");
  TipoDeRubrica = Texto(linha, "TIPODERUBRICA");
  Observacao = Texto(linha, "OBSERVACAO");
  IniValidade = Data(linha, "INIVALIDADE");
  FimValidade = Data(linha, "FIMVALIDADE");
  ESocialStatus = Texto(linha, "ESOCIALSTATUS");
}

void TClssCadEventos::GravaCampos(TTabela& tabela) const {
  GravaNaLinha([&tabela](const QString& coluna, const QVariant& valor) { tabela.DefineValor(coluna, valor); });
}

void TClssCadEventos::GravaNaLinha(const std::function<void(const QString&, const QVariant&)>& destino) const {
  auto grava = [&destino](const char* coluna, const QVariant& valor) { destino(QString::fromLatin1(coluna), valor); };
  grava("INATIVO", Inativo);
  grava("TABELADERUBRICAS", TabelaDeRubricas);
  grava("CODIGO", m_codigo);
  grava("DESCRICAO", Descricao);
  grava("TIPO", Tipo);
  grava("COEFICIENTE", Coeficiente);
  grava("QUANTIDADE", PorTaxa(Coeficiente) ? Taxa : Quantidade);
  grava("FORMULAINICIAL", FormulaInicial);
  grava("FORMULA", Formula);
  grava("CODINCIDPREV", CodIncidPrev);
  grava("CODINCIDIRRF", CodIncidIRRF);
  grava("CODINCIDFGTS", CodIncidFGTS);
  grava("CODINCIDCONTRIBSINDLABORAL", CodIncidContribSindLaboral);
  grava("INSS", INSS);
  grava("IRRF", IRRF);
  grava("FGTS", FGTS);
  grava("RAIS", RAIS);
  grava("SALFAMILIA", SalFamilia);
  grava("CODFPAS", CodFPAS);
  grava("FERIAS", Ferias);
  grava("FERIASTERC", Ferias);
  grava("VALORCOEFI", ValorCoeficiente);
  grava("PEDEQUANTI", PedeQuantidade ? QStringLiteral("S") : QStringLiteral("N"));
  grava("E13NARESCI", E13NaResci);
  grava("MEDIAFERIA", MediaFerias);
  grava("MEDIA13SAL", Media13Sal);
  grava("CLASSERESC", ClasseResc);
  grava("CLASSESOCIAL", ClasseESocial);
  grava("TIPODERUBRICA", TipoDeRubrica);
  grava("OBSERVACAO", Observacao);
  grava("INIVALIDADE", IniValidade);
  grava("FIMVALIDADE", FimValidade);
  grava("ESOCIALSTATUS", ESocialStatus);
  grava("ESOCIALDATASTATUS", ESocialDataStatus);
  grava("ESOCIALIDXML", ESocialIdXml);
  grava("ESOCIALRECIBO", ESocialRecibo);
}
