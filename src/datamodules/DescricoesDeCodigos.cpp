// The texts of the code tables the worker register, the report templates and
// the legal files show: the eSocial table and the older RAIS one of each.
#include <QString>
#include <initializer_list>

#include "datamodules/UtilitariosDaEmpresa.h"

namespace {

// Turns a code and the name of its table into the Portuguese text for it, for schooling, race or
// colour, marital status and kind of salary. Each public function first picks a list by the table
// name, then hands it to one shared search that returns the matching text. An unknown table and an
// unknown code end alike, in a null QString, so a caller can't tell them apart by the result.
// Nothing is kept between calls, so they can come in any order.
struct TDescricao {
  const char* codigo;
  const char* texto;
};

// Compares the whole string, case included and with no trimming or padding, so "1" does not find
// "01". The first match wins, so a code repeated in a list would never reach its second text.
QString Procura(const QString& codigo, std::initializer_list<TDescricao> lista) {
  // The list's array lives only until the caller's full expression ends; it is read here and must
  // not be stored.
  for (const TDescricao& d : lista)
    if (codigo == QLatin1String(d.codigo)) return QString::fromUtf8(d.texto);
  return QString();
}

// The table name must match exactly in upper case: "eSocial" would fall through to the empty
// result.
bool EhESocial(const QString& tabela) { return tabela == QLatin1String("ESOCIAL"); }
bool EhRAIS(const QString& tabela) { return tabela == QLatin1String("RAIS"); }

}  // namespace

// Codes here have two digits with the leading zero. "13" exists only in the RAIS list, so with
// "ESOCIAL" it gives an empty text.
QString DescrGrauInstrucao(const QString& codigo, const QString& tabela) {
  if (EhESocial(tabela))
    return Procura(codigo,
                   {{"01", "Analfabeto, inclusive o que, embora tenha recebido instrução, não se alfabetizou;"},
                    {"02", "Até o 5º ano incompleto do Ensino Fundamental (antiga 4ª série) ou que se tenha "
                           "alfabetizado sem ter frequentado escola regular;"},
                    {"03", "5º ano completo do Ensino Fundamental;"},
                    {"04", "Do 6º ao 9º ano do Ensino Fundamental incompleto (antiga 5ª a 8ª série);"},
                    {"05", "Ensino Fundamental Completo;"},
                    {"06", "Ensino Médio incompleto;"},
                    {"07", "Ensino Médio completo;"},
                    {"08", "Educação Superior incompleta;"},
                    {"09", "Educação Superior completa;"},
                    {"10", "Pós-Graduação completa;"},
                    {"11", "Mestrado completo;"},
                    {"12", "Doutorado completo."}});
  if (EhRAIS(tabela))
    return Procura(codigo, {{"01", "Analfabeto"},
                            {"02", "Até 4ª série incompleta do 1º grau (ensino fundamental)"},
                            {"03", "4ª série completa do 1º grau (ensino fundamental)"},
                            {"04", "5ª a 8ª série incompleta do 1º grau (ensino fundamental)"},
                            {"05", "1º grau completo (ensino fundamental)"},
                            {"06", "2º grau incompleto (ensino médio)"},
                            {"07", "2º grau completo (ensino médio)"},
                            {"08", "Superior Incompleto"},
                            {"09", "Superior Completo"},
                            {"10", "Pos-Graduacao/Especializacao "},
                            {"11", "Mestrado"},
                            {"12", "Doutorado"},
                            {"13", "Pos-Doutorado "}});
  return QString();
}

// The same digit means different things in the two tables: "2" is "Negra;" under ESOCIAL but
// "Branca" under RAIS. A code must therefore travel with its own table name.
QString DescrRacaCor(const QString& codigo, const QString& tabela) {
  if (EhESocial(tabela))
    return Procura(codigo, {{"1", "Branca;"},
                            {"2", "Negra;"},
                            {"3", "Parda;"},
                            {"4", "Amarela;"},
                            {"5", "Indígena;"},
                            {"6", "Não informado."}});
  // The RAIS codes have gaps: "3", "5" and "7" give an empty text, while "0" is a real entry.
  if (EhRAIS(tabela))
    return Procura(codigo, {{"1", "Indígena"},
                            {"2", "Branca"},
                            {"4", "Preta"},
                            {"6", "Amarela"},
                            {"8", "Parda"},
                            {"0", "Não Informada"}});
  return QString();
}

// The RAIS marital-status codes were never kept: the templates print nothing.
QString DescrEstCivil(const QString& codigo, const QString& tabela) {
  if (EhESocial(tabela))
    return Procura(codigo,
                   {{"1", "Solteiro;"}, {"2", "Casado;"}, {"3", "Divorciado;"}, {"4", "Separado;"}, {"5", "Viúvo;"}});
  return QString();
}

// The two numberings run in different orders: "5" is "Por Mês;" under ESOCIAL and "Horario" under
// RAIS.
QString DescrTipoSalario(const QString& codigo, const QString& tabela) {
  if (EhESocial(tabela))
    return Procura(codigo, {{"1", "Por Hora;"},
                            {"2", "Por Dia;"},
                            {"3", "Por Semana;"},
                            {"4", "Por Quinzena;"},
                            {"5", "Por Mês;"},
                            {"6", "Por Tarefa"},
                            {"7", "Não aplicável - salário exclusivamente variável."}});
  if (EhRAIS(tabela))
    return Procura(codigo, {{"1", "Mensal"},
                            {"2", "Quinzenal"},
                            {"3", "Semanal"},
                            {"4", "Diario"},
                            {"5", "Horario"},
                            {"6", "Tarefa"},
                            {"7", "Outros"}});
  return QString();
}
