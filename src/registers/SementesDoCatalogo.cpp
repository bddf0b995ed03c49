#include "registers/SementesDoCatalogo.h"

#include "database/EventosDoSistema.h"
#include "datamodules/RegistrosPrincipais.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/CadEventos.h"
#include "registers/CorrecaoDoCatalogo.h"
#include "registers/RotinasPrincipais.h"
#include "registers/SementesPrincipais.h"

const QDate kDataDoCatalogoDaFolha(2026, 11, 10);

namespace {

// Amounts by the month (_sal_mensal) or by the month with its averages
// (_sal_medio), in thirtieths of days or twelfths of avos; a third of an
// amount takes the event it is the third of. The calculation fills the
// quantity of the vacation and termination events (days, avos, periods).
const char* const kDias = "_sal_mensal/30*_quantidade";
const char* const kDiasComMedia = "_sal_medio/30*_quantidade";
const char* const kAvos = "_sal_medio/12*_quantidade";
const char* const kAvosDoAno = "_quantidade:=_menor(12,_nummeses(_admissao,_datafinal,'13SALARIO'))";
const char* const kHoraNoturna = "_sal_mensal*60/52.5";
const char* const kReflexoDoDSR = "({2}+{3}+{4})/_diasuteis*(_quantdomingos+_quantferiados)";

std::vector<TEventoDoCatalogo> MontaCatalogo() {
  std::vector<TEventoDoCatalogo> c;
  const auto e = [&c](TEventoDoCatalogo evento) { c.push_back(evento); };
  // Codigo, Descricao, Tipo, tpRubr, natRubr, ClasseResc, CP, IRRF, FGTS, marcas, ...
  // ---- the month's ordinary events
  e({1, "Salário", "S", "1", "1000", "050", "11", "11", "11", "SSSSSN", "V", 0, "_quantidade:=_diastrabalhados", kDias});
  e({2, "Horas Extras 50%", "P", "1", "1003", "056", "11", "11", "11", "SSSSSN", "H", 150, "", "_sal_mensal", true, "2"});
  e({3, "Horas Extras 100%", "P", "1", "1003", "056", "11", "11", "11", "SSSSSN", "H", 200, "", "_sal_mensal", true, "2"});
  // The night hour is 52 min 30 s: the clock hours typed are paid as 60/52.5
  // of them, through an hourly value raised in the same measure.
  e({4, "Adicional Noturno", "P", "1", "1205", "055", "11", "11", "11", "SSSSSN", "H", 20, "", kHoraNoturna, true, "2"});
  // The weekly rest's reflex on the month's variable pay (overtime and night
  // work): that pay a working day times the month's Sundays and holidays. It
  // averages by its amounts into the vacation and the 13th salary with what
  // it reflects (TST, OJ 394 of the SDI-1 as IRR 10169-57.2013.5.05.0024 gave
  // it, for overtime worked from 20/03/2023).
  e({5, "DSR s/ Horas Extras e Adicional Noturno", "P", "1", "1002", "059", "11", "11", "11", "SSSSSN", "V", 0, "",
     kReflexoDoDSR, false, "1"});
  e({EventoDoSistema::kFaltas, "Faltas", "D", "2", "9207", "", "11", "11", "11", "SSSSNN", "V", 0, "", kDias, true});
  e({EventoDoSistema::kDescontoDeAdiantamentos, "Desconto de Adiantamentos", "D", "2", "9200", "101", "00", "09", "00", "NNNNNN"});
  e({EventoDoSistema::kDSRPerdidoPorFaltas, "DSR Perdido por Faltas", "D", "2", "9209", "", "11", "11", "11", "SSSSNN", "V", 0, "", kDias, true});
  // ---- social security, income tax and family allowance the calculation writes
  e({EventoDoSistema::kIRRF, "-Imposto de Renda/IRRF", "D", "2", "9203", "114.1", "00", "31", "00", "NNNNNN"});
  e({EventoDoSistema::kINSS, "-Previdencia Social/INSS", "D", "2", "9201", "112.1", "31", "41", "00", "NNNNNN"});
  e({EventoDoSistema::kSalarioFamilia, "Salário Família", "P", "1", "1409", "062", "51", "00", "00", "NNNNNN"});
  e({EventoDoSistema::kINSSContribuinteIndividual, "-Previdencia Social/INSS Contribuinte Individual", "D", "2", "9201", "112.1", "31", "41", "00", "NNNNNN"});
  e({EventoDoSistema::kINSS13Salario, "-Previdencia Social/INSS 13o Salario", "D", "2", "9201", "112.2", "32", "42", "00", "NNNNNN"});
  e({EventoDoSistema::kIRRFContribuinteIndividual, "-Imposto de Renda/IRRF Contribuinte Individual", "D", "2", "9203", "114.1", "00", "31", "00", "NNNNNN"});
  e({EventoDoSistema::kIRRF13Salario, "-Imposto de Renda/IRRF 13o Salario", "D", "2", "9203", "114.2", "00", "32", "00", "NNNNNN"});
  // ---- vacation
  e({EventoDoSistema::kFerias, "Férias", "P", "1", "1016", "", "11", "13", "11", "SSNNSN", "V", 0, "", kDiasComMedia});
  // The doubled part pays income tax only (Lei 8.212 art. 28 §9 "d", Lei 8.036 art. 15 §6).
  e({EventoDoSistema::kFeriasEmDobro, "Férias em Dobro", "P", "1", "1024", "", "00", "13", "00", "NSNNSN", "V", 0, "", "{809}"});
  e({EventoDoSistema::kTercoDeFerias, "1/3 de Férias", "P", "1", "1017", "", "11", "13", "11", "SSNNSN", "V", 0, "", "({809})/3"});
  e({EventoDoSistema::kTercoDeFeriasEmDobro, "1/3 de Férias em Dobro", "P", "1", "1024", "", "00", "13", "00", "NSNNSN", "V", 0, "", "({811})/3"});
  e({EventoDoSistema::kAbonoPecuniario, "Abono Pecuniário de Férias", "P", "1", "1023", "", "00", "75", "00", "NNNNNN", "V", 0, "", kDiasComMedia});
  e({EventoDoSistema::kTercoDoAbonoPecuniario, "1/3 do Abono Pecuniário de Férias", "P", "1", "1023", "", "00", "75", "00", "NNNNNN", "V", 0, "", "({940})/3"});
  // ---- termination
  e({EventoDoSistema::kAvisoPrevioIndenizado, "Aviso Prévio Indenizado", "P", "1", "6003", "069", "00", "00", "21", "NNSNNN", "V", 0, "", kDiasComMedia});
  e({EventoDoSistema::k13Proporcional, "13o Salário Proporcional", "P", "1", "6002", "063", "12", "12", "12", "SSSNSS", "V", 0, "", kAvos});
  e({EventoDoSistema::k13Indenizado, "13o Salário Indenizado (Aviso Prévio)", "P", "1", "6001", "070", "12", "12", "21", "SSSNSS", "V", 0, "", kAvos});
  e({EventoDoSistema::kFeriasEmDobroNaRescisao, "Férias em Dobro na Rescisão", "P", "1", "6004", "066", "00", "00", "00", "NNNNNN", "V", 0, "", "_sal_medio*_quantidade"});
  e({EventoDoSistema::kFeriasIndenizadas, "Férias Indenizadas (Aviso Prévio)", "P", "1", "6006", "071", "00", "00", "00", "NNNNNN", "V", 0, "", kAvos});
  e({EventoDoSistema::kFeriasVencidas, "Férias Vencidas", "P", "1", "6007", "066", "00", "00", "00", "NNNNNN", "V", 0, "", "_sal_medio*_quantidade"});
  e({EventoDoSistema::kFeriasProporcionais, "Férias Proporcionais", "P", "1", "6006", "065", "00", "00", "00", "NNNNNN", "V", 0, "", kAvos});
  e({EventoDoSistema::kTercoDeFeriasProporcionais, "1/3 de Férias Proporcionais", "P", "1", "6006", "068", "00", "00", "00", "NNNNNN", "V", 0, "", "({947})/3"});
  e({EventoDoSistema::kSaldoDeSalario, "Saldo de Salário", "S", "1", "6000", "050", "11", "11", "11", "SSSSSN", "V", 0, "", kDias});
  e({EventoDoSistema::kDescontoDeAvisoPrevio, "-Desconto de Aviso Prévio", "D", "2", "6901", "103", "00", "09", "00", "NNNNNN", "V", 0, "", kDias});
  e({EventoDoSistema::kTercoDeFeriasIndenizadas, "1/3 de Férias Indenizadas (Aviso Prévio)", "P", "1", "6006", "068", "00", "00", "00", "NNNNNN", "V", 0, "", "({945})/3"});
  e({EventoDoSistema::kTercoDeFeriasVencidas, "1/3 de Férias Vencidas", "P", "1", "6007", "068", "00", "00", "00", "NNNNNN", "V", 0, "", "({946})/3"});
  e({EventoDoSistema::kTercoDeFeriasEmDobroNaRescisao, "1/3 de Férias em Dobro na Rescisão", "P", "1", "6004", "068", "00", "00", "00", "NNNNNN", "V", 0, "", "({944})/3"});
  // ---- 13th salary
  e({EventoDoSistema::k13PrimeiraParcela, "13o Salário 1a Parcela", "P", "1", "5504", "", "00", "09", "12", "NNSNNN", "V", 0, kAvosDoAno, "_sal_medio/12*_quantidade/2"});
  e({EventoDoSistema::kDesconto13PrimeiraParcela, "-Desconto 13o Salário 1a Parcela", "D", "2", "9214", "102", "00", "09", "12", "NNSNNS"});
  e({EventoDoSistema::k13Salario, "13o Salário", "P", "1", "5001", "064", "12", "12", "12", "SSSNSS", "V", 0, kAvosDoAno, kAvos});
  // December's revision of the 13th's average: its amount is the calculation's.
  e({EventoDoSistema::kDiferencaDeMediaDo13Salario, "Diferença de Média do 13o Salário", "P", "1", "5001", "", "12",
     "12", "12", "SSSNSS"});
  return c;
}

QString T(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

const std::vector<TEventoDoCatalogo>& EventosDoCatalogo() {
  static const std::vector<TEventoDoCatalogo> catalogo = MontaCatalogo();
  return catalogo;
}

void PreparaEventoDoCatalogo(TClssCadEventos& e, const TEventoDoCatalogo& p) {
  PreparaEventoSemeado(e, p.Codigo,
                       {p.Descricao, p.Tipo, p.TipoDeRubrica, p.Natureza, p.ClasseResc, p.IncidPrev, p.IncidIRRF,
                        p.IncidFGTS, p.Marcas});
  e.Coeficiente = T(p.Coeficiente);
  e.Taxa = p.Taxa;
  e.FormulaInicial = T(p.FormulaInicial);
  e.Formula = T(p.Formula);
  e.PedeQuantidade = p.PedeQuantidade;
  e.MediaFerias = T(p.Media);
  e.Media13Sal = T(p.Media);
}

bool InsereEventosDoCatalogo(TRegistrosPrincipais& registros) {
  registros.AbreEventos();
  for (const TEventoDoCatalogo& p : EventosDoCatalogo()) {
    TClssCadEventos existente(&registros);
    // The office's event of that code, whatever it made of it, stays.
    if (existente.Localiza(QStringLiteral("CODIGO"), QString::number(p.Codigo))) continue;
    TClssCadEventos e(&registros);
    PreparaEventoDoCatalogo(e, p);
    if (!GravaEventoPorCodigo(e, &registros)) return false;
  }
  return true;
}

bool AtualizaCatalogoDaFolha(TConexao& conexao, const QDate& data) {
  if (data != kDataDoCatalogoDaFolha && data != kDataDaCorrecaoDoCatalogo && data != kDataDaMediaDoReflexo) return true;
  try {
    TRegistrosPrincipais registros(conexao);
    const bool gravou = InsereEventosDoCatalogo(registros);
    registros.TabelaPesquisaCadEventos().Fecha();
    if (!gravou || data == kDataDoCatalogoDaFolha) return gravou;
    const QStringList mantidos = CorrigeEventosDoCatalogo(conexao, data);
    if (!mantidos.isEmpty())
      AvisoAoUsuario(
          QStringLiteral("Atenção: eventos alterados pelo escritório ficaram como estavam; confira no cadastro "
                         "de eventos o que a correção do catálogo lhes daria:\n") +
          mantidos.join(QLatin1Char('\n')));
    return true;
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
    return false;
  }
}
