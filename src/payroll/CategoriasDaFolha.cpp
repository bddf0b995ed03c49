#include "payroll/CategoriasDaFolha.h"

#include <initializer_list>

namespace {

bool Contem(std::initializer_list<const char*> lista, const QString& categoria) {
  const QString c = categoria.trimmed();
  for (const char* item : lista)
    if (c == QLatin1String(item)) return true;
  return false;
}

bool EhProLabore(const QString& c) { return Contem({"05", "11"}, c); }
bool EhPrestador(const QString& c) { return Contem({"02", "13", "15"}, c); }
bool TemTipoProprio(const QString& c) { return Contem({"02", "05", "11", "13", "15"}, c); }

}  // namespace

TTipoMovimento TipoDaCategoria(const QString& categoria, bool gera13Salario, bool adiantamento) {
  TTipoMovimento tipo = TTipoMovimento::Normal;
  if (!gera13Salario) {
    if (EhProLabore(categoria)) tipo = TTipoMovimento::ProLabore;
    if (EhPrestador(categoria)) tipo = TTipoMovimento::Prestadores;
  }
  if (TemTipoProprio(categoria)) return tipo;
  tipo = TTipoMovimento::Normal;
  if (gera13Salario) tipo = TTipoMovimento::DecimoTerceiro;
  if (adiantamento) tipo = TTipoMovimento::Adiantamento;
  return tipo;
}

bool CategoriaGerada(const QString& categoria) {
  return Contem({"01", "03", "04", "05", "06", "07", "11", "12", "13", "14", "16", "18", "19", "21"}, categoria);
}

bool CategoriaSem13Salario(const QString& categoria) {
  return Contem({"05", "11", "12", "13", "14", "16", "18", "19", "21"}, categoria);
}
