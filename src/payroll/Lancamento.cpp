#include "payroll/Lancamento.h"

#include "database/EventosDoSistema.h"
#include "foundation/DataZero.h"

namespace {

// The register keeps the event's numbers as doubles read from their exact
// column text; the decimal they show is that text again.
TNumeroDecimal Exato(double valor) { return TNumeroDecimal::DeDouble(valor).value_or(TNumeroDecimal()); }

// The event whose description keeps its "#" as typed.
constexpr int kEventoComCerquilha = EventoDoSistema::kSalarioFamilia;

}  // namespace

TClssLancamento::TClssLancamento() { Limpa(); }

void TClssLancamento::Limpa() {
  IDMOVTO1 = -1;
  DATA = DataZero();
  Evento.Limpa();
  // No event yet: nothing to look up.
  Evento.DefineCodigoSemProcurar(0);
  DESCRICAO.clear();
  TIPO.clear();
  QUANTIDADE = TNumeroDecimal();
  PedeQuantidade = false;
  TAXA = TNumeroDecimal();
  COEFICIENTE.clear();
  VALORCOEFICIENTE = Moeda();
  for (QString* flag : {&IRRF, &INSS, &FGTS, &RAIS, &CODFPAS, &FERIASTERC, &SALFAMILIA, &E13NARESCI}) flag->clear();
  BASECALC = Moeda();
  FAIXA.clear();
  VALOR = Moeda();
  COMOCALCULOU.clear();
}

void TClssLancamento::Copia(const TClssLancamento& outro) {
  if (&outro == this) return;
  Indice = outro.Indice;
  IDMOVTO1 = outro.IDMOVTO1;
  SUBTIPOMOVTO = outro.SUBTIPOMOVTO;
  DATA = outro.DATA;
  // The event as the other entry holds it, key and all: a copy looks nothing
  // up, so a calculation that copies entries needs no register behind it
  // and moves no register's cursor.
  Evento = outro.Evento;
  DESCRICAO = outro.DESCRICAO;
  TIPO = outro.TIPO;
  QUANTIDADE = outro.QUANTIDADE;
  PedeQuantidade = outro.PedeQuantidade;
  TAXA = outro.TAXA;
  COEFICIENTE = outro.COEFICIENTE;
  VALORCOEFICIENTE = outro.VALORCOEFICIENTE;
  IRRF = outro.IRRF;
  INSS = outro.INSS;
  FGTS = outro.FGTS;
  RAIS = outro.RAIS;
  CODFPAS = outro.CODFPAS;
  FERIASTERC = outro.FERIASTERC;
  SALFAMILIA = outro.SALFAMILIA;
  E13NARESCI = outro.E13NARESCI;
  BASECALC = outro.BASECALC;
  FAIXA = outro.FAIXA;
  VALOR = outro.VALOR;
  COMOCALCULOU = outro.COMOCALCULOU;
}

void TClssLancamento::CarregaDoEvento(const TClssCadEventos& evento) {
  Evento = evento;
  Evento.Encontrado = true;
  DESCRICAO = Evento.Descricao;
  TIPO = Evento.Tipo;
  COEFICIENTE = Evento.Coeficiente;
  VALORCOEFICIENTE = Moeda::DeDouble(Evento.ValorCoeficiente);
  PedeQuantidade = Evento.PedeQuantidade;
  IRRF = Evento.IRRF;
  INSS = Evento.INSS;
  FGTS = Evento.FGTS;
  RAIS = Evento.RAIS;
  CODFPAS = Evento.CodFPAS;
  FERIASTERC = Evento.Ferias;  // the register reads FERIASTERC into it
  SALFAMILIA = Evento.SalFamilia;
  E13NARESCI = Evento.E13NaResci;
  // The event's QUANTIDADE is a rate for "T", "H" and "D" and a quantity for
  // "V"; the register has already put it in the matching field.
  TAXA = Exato(Evento.Taxa);
  QUANTIDADE = Exato(Evento.Quantidade);
  VALOR = Moeda();
  BASECALC = Moeda();
  FAIXA.clear();
  COMOCALCULOU.clear();
}

void TClssLancamento::TrocaCerquilhaPelaQuantidade() {
  if (Evento.Codigo() == kEventoComCerquilha) return;
  const bool inteira = QUANTIDADE.TruncadoEm(0) == QUANTIDADE;
  DESCRICAO.replace(QLatin1Char('#'), QUANTIDADE.TextoFixo(inteira ? 0 : 2, QLatin1Char('.')));
}
