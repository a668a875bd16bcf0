// Soil resistance: layers by depth, the layering correction and the p-y models.
#pragma once

namespace zolva {

// Equivalent depths of the layer tops (only when UseLayeringCorrection is set).
void Compute_Layering_Correction();

// p-y curves at the output depths: mode 0 report now, 1 check and place only,
// 2 extend to the computed deflections after the load cases.
void Compute_PY_Curves_At_Output_Depths(int mode);

// Secant soil modulus of every node from the p-y model of its layer.
// Without an argument: the pass of a load-case set-up (iteration 1), which
// also turns a modulus that is not a number into 0.
void Compute_PY_Curves_At_Nodes();
// The same pass for iteration k; only k = 1 resets moduli that are not a number.
void Compute_PY_Curves_At_Nodes(int& k);

// Assigns the nodes 1..Num_Nodes to the soil layers.
void Assign_Nodes_To_Layers();

// Assigns the output depths placed in Depth_Node(1..m) to the soil layers.
void Assign_PY_Output_Depths_To_Layers(int& m);

// ---- Soil properties at a depth X below the pile head (internal units) ----------
// Each returns 0 after raising its numbered error; callers test i_Error_Code.
double fn_Phi_at_Depth_X(double& x);             // friction angle (degrees)
double fn_J_at_Depth_X(double& x);               // J factor of soft clay
double fn_E50_at_Depth_X(double& x);             // strain at half the peak stress
double fn_RQD_at_Depth_X(double& x);             // rock quality designation (percent)
double fn_c(double& x);                          // undrained cohesion; qu of weak rock and vuggy limestone
double fn_HB_qu_at_Depth_X(double& x);           // uniaxial compressive strength of massive rock
double fn_k_rm_at_Depth_X(double& x, int& layer);  // strain factor k_rm of weak rock
double fn_Ei_at_Depth_X(int& layer, double& x);  // intact rock modulus of massive rock
double fn_Eir_at_Depth_X(int& layer, double& x); // initial modulus of weak rock
double fn_qc_at_Depth_X(int& layer, double& x);  // cone tip resistance
double fn_Unit_Weight_at_Depth_X(double& x);     // effective unit weight
double fn_Avg_Unit_Weight_to_Depth_X(double& x); // mean effective unit weight from the ground surface
double fn_Avg_Cu_to_Depth_X(double& x);          // mean undrained cohesion from the ground surface

// ---- Group-action multipliers of the p-y curves at a depth below the pile head ----
double fn_p_Multiplier_at_Depth_X(double& x);
double fn_y_Multiplier_at_Depth_X(double& x);

// ---- p-y models: the argument is the layer; the caller sets i_Layer_First_Node,
// i_Layer_Last_Node, i_PY_Direction = 0, i_Num_PY_Directions and ib_PrintPYCurves.
void Compute_PY_Soft_Clay(int& layer);
void Compute_PY_Soft_Clay_J(int& layer);
void Compute_PY_Elastic_Subgrade(int& layer);
void Compute_PY_User_Input(int& layer);

// p on user curve c at deflection y.
double fn_User_PY_p_at_y(double& y, int& c);
// v = linear interpolation at x between (x1, y1) and (x2, y2) when x1 <= x <= x2
// (inside true), else v = 0 and inside false.
void fn_Interp_In_Range(double& x, double& x1, double& x2, double& y1, double& y2, double& v, bool& inside);

// ---- The printed p-y table ---------------------------------------------------
void Write_PY_Table_Header(int& units);
void Write_PY_Table_Row(double& y, double& p);
void Write_Real_F12(double& v);

// ---- Sand p-y models (same convention as the models above) ----
void Compute_PY_Sand_Reese(int& layer);
void Compute_PY_API_Sand(int& layer);
void Compute_PY_Liquefied_Sand(int& layer);
void Compute_PY_Hybrid_Liquefied_Sand(int& layer);

// ---- Stiff clay, loess and Piedmont residual soil p-y models (same convention) ----
void Compute_PY_Stiff_Clay_w_Free_Water(int& layer);
void Compute_PY_Stiff_Clay_wo_Free_Water(int& layer);
void Compute_PY_Stiff_Clay_wo_Free_Water_k(int& layer);
void Compute_PY_Loess(int& layer);
void Compute_PY_Piedmont(int& layer);
// The stiff clay factors As (static) and Ac (cyclic) at the depth ratio r = x/b
// (shared with the layering correction).
double fn_As_Stiff_Clay(double& r);
double fn_Ac_Stiff_Clay(double& r);

// ---- Rock and cemented silt p-y models (same convention as the models above) ----
void Compute_PY_Weak_Rock(int& layer);
void Compute_PY_Vuggy_Limestone(int& layer);
void Compute_PY_Massive_Rock(int& layer);
void Compute_PY_Cemented_Silt(int& layer);
// The first moduli of the "Vuggy LS" and "MassRock" layers that hold nodes,
// computed at the set-up of a load case before the first solve.
void Compute_PY_Rock_Starting_Moduli();

}  // namespace zolva
