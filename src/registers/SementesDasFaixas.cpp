#include "registers/SementesDasFaixas.h"

#include <QDateTime>

#include "database/Conexao.h"
#include "database/GeradorDeID.h"
#include "foundation/AvisoAoUsuario.h"

namespace {

// One band as the official tables print it; amounts as exact decimal text.
struct TFaixaOficial {
  int tipo;
  const char* faixa;
  const char* teto;
  const char* percentual;
  const char* deducao;
  const char* dependente;
  const char* tetoFinal;
};

struct TMesOficial {
  QDate passo;       // the upgrade step that writes it
  const char* rotulo;
  QDate data;        // last day of the month
  QDate digitacao;
  TFaixaOficial faixas[11];
};

constexpr const char* kAberta = "999999999.99";

// The sets of 2025 came with the payroll catalogue's step: one step, two months.
const QDate kPassoDe2025(2026, 11, 10);

// IRRF (1) bands 1 to 5, INSS (2) bands 1 to 4, FGTS (3), family allowance (4).
#define IRRF(t1, t2, d2, d3, d4, d5)                                                            \
  {1, "1", t1, "0", "0", "189.59", ""}, {1, "2", t2, "7.5", d2, "189.59", ""},                  \
      {1, "3", "3751.05", "15", d3, "189.59", ""}, {1, "4", "4664.68", "22.5", d4, "189.59", ""}, \
      {1, "5", kAberta, "27.5", d5, "189.59", ""}
#define INSS(t1, t2, t3, t4)                                                                   \
  {2, "1", t1, "7.5", "0", "0", "N"}, {2, "2", t2, "9", "0", "0", ""}, {2, "3", t3, "12", "0", "0", ""}, \
      {2, "4", t4, "14", "0", "0", "S"}
#define FGTS_E_FAMILIA(teto, quota) {3, "1", kAberta, "8", "0", "0", ""}, {4, "1", teto, "0", "0", quota, "N"}

const TMesOficial kMeses[] = {
    {QDate(2022, 1, 25), "Jan/2022", QDate(2022, 1, 31), QDate(2022, 1, 19),
     {IRRF("1903.98", "2826.65", "142.8", "354.8", "636.13", "869.36"), INSS("1212", "2427.35", "3641.03", "7087.22"),
      FGTS_E_FAMILIA("1655.98", "56.47")}},
    {QDate(2023, 1, 12), "Jan/2023", QDate(2023, 1, 31), QDate(2023, 1, 12),
     {IRRF("1903.98", "2826.65", "142.8", "354.8", "636.13", "869.36"),
      INSS("1302.00", "2571.29", "3856.94", "7507.49"), FGTS_E_FAMILIA("1754.18", "59.82")}},
    {QDate(2023, 5, 1), "Mai/2023", QDate(2023, 5, 31), QDate(2023, 5, 3),
     {IRRF("2112.00", "2826.65", "158.40", "370.40", "651.73", "884.96"),
      INSS("1320.00", "2571.29", "3856.94", "7507.49"), FGTS_E_FAMILIA("1754.18", "59.82")}},
    {QDate(2024, 1, 1), "Jan/2024", QDate(2024, 1, 31), QDate(2024, 1, 1),
     {IRRF("2112.00", "2826.65", "158.40", "370.40", "651.73", "884.96"),
      INSS("1412.00", "2666.68", "4000.03", "7786.02"), FGTS_E_FAMILIA("1819.26", "62.04")}},
    {QDate(2024, 2, 12), "Fev/2024", QDate(2024, 2, 29), QDate(2024, 2, 1),
     {IRRF("2259.20", "2826.65", "169.44", "381.44", "662.77", "896.00"),
      INSS("1412.00", "2666.68", "4000.03", "7786.02"), FGTS_E_FAMILIA("1819.26", "62.04")}},
    // INSS and family allowance of 2025 (Portaria Interministerial MPS/MF 6/2025); the IRRF of
    // Fev/2024 until 04/2025 and from 05/2025 that of Lei 15.191/2025, which 2026 keeps.
    {kPassoDe2025, "Jan/2025", QDate(2025, 1, 31), QDate(2025, 1, 10),
     {IRRF("2259.20", "2826.65", "169.44", "381.44", "662.77", "896.00"),
      INSS("1518.00", "2793.88", "4190.83", "8157.41"), FGTS_E_FAMILIA("1906.04", "65.00")}},
    {kPassoDe2025, "Mai/2025", QDate(2025, 5, 31), QDate(2025, 5, 1),
     {IRRF("2428.80", "2826.65", "182.16", "394.16", "675.49", "908.73"),
      INSS("1518.00", "2793.88", "4190.83", "8157.41"), FGTS_E_FAMILIA("1906.04", "65.00")}},
};

#undef IRRF
#undef INSS
#undef FGTS_E_FAMILIA

// Amounts go as text into a text parameter and the engine converts them to
// the NUMERIC column exactly: the driver would pass a NUMERIC parameter
// through a double.
const QString kInsere = QStringLiteral(
    "INSERT INTO TABELA1 (IDTABELA1, DATA, TIPO, FAIXA, TETO, PERCENTUAL, DEDUCAO, DEPENDENTE, TETOFINAL, "
    "DIGITADOR, DIGITACAO, ALTERACAO) VALUES (?, ?, ?, ?, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), "
    "CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(9,2)), CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), "
    "CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), ?, ?, ?, NULL)");

// The month's rows (typed ones included) give way to its eleven bands, all or nothing.
bool GravaMes(TConexao& conexao, const TMesOficial& mes) {
  AvisoAoUsuario(QStringLiteral("Atenção: Atualizando as Tabelas para ") + QString::fromLatin1(mes.rotulo));
  try {
    TTransacao transacao(conexao);
    conexao.Executa(QStringLiteral("DELETE FROM TABELA1 WHERE DATA = ?"), {mes.data});
    for (const TFaixaOficial& f : mes.faixas) {
      const qint64 id = GeraID(conexao, QStringLiteral("TABELA1"), QStringLiteral("IDTABELA1"));
      conexao.Executa(kInsere, {id, mes.data, f.tipo, QString::fromLatin1(f.faixa), QString::fromLatin1(f.teto),
                                QString::fromLatin1(f.percentual), QString::fromLatin1(f.deducao),
                                QString::fromLatin1(f.dependente), QString::fromLatin1(f.tetoFinal),
                                QStringLiteral("FENARA"), QDateTime(mes.digitacao, QTime(0, 0))});
    }
    transacao.Confirma();
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
    return false;
  }
  return true;
}

}  // namespace

bool AtualizaFaixasDeImposto(TConexao& conexao, const QDate& data) {
  for (const TMesOficial& mes : kMeses)
    if (mes.passo == data && !GravaMes(conexao, mes)) return false;
  return true;
}

std::vector<TFaixaSemeada> FaixasSemeadas() {
  std::vector<TFaixaSemeada> faixas;
  for (const TMesOficial& mes : kMeses)
    for (const TFaixaOficial& f : mes.faixas)
      faixas.push_back({mes.data, f.tipo, QString::fromLatin1(f.faixa), QString::fromLatin1(f.teto),
                        QString::fromLatin1(f.percentual), QString::fromLatin1(f.deducao),
                        QString::fromLatin1(f.dependente), QString::fromLatin1(f.tetoFinal)});
  return faixas;
}
